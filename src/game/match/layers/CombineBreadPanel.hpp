#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// Wears down to its last defence, and bursts only when all the others have too.
class CombineBreadPanel : public Panel {
public:
    static inline Static<std::vector<Ref<CombineBreadPanel>>> CombineBreads;

    /// Set by the template: what is shown besides the sprite, by the defence minus 1.
    std::vector<Ref<SceneObject>> DisplayObjects;
    /// Released for the common burst.
    bool PrepareBrust = false;

    static void Reset() { CombineBreads->clear(); }

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Ref<Board> arroundRoot, Completion Complete) override;

    void SetDisplayObject(int defence);

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowDefence();
};

} // namespace palq
