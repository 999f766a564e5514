#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// One quarter of a 2x2 cake. The top left quarter counts the hits of all four, and the eighth sets off a blast.
class BaseCakePanel : public Panel {
public:
    /// A cake's blast is running, whose bursts do not hit cakes from the side.
    static inline Static<bool> IsCakeAbility;

    Ref<BaseCakePanel> CakePanel_A;
    int CakeBrustCnt = 0;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Ref<Board> arroundRoot, Completion Complete) override;
    /// Counts a hit, and says whether the cake is finished.
    virtual bool CakeBrustCount();

private:
    virtual void ShowHit() {}

    Ref<BaseCakePanel> FindFirstQuarter();
    void Blast();
};

/// A quarter that shows its slices through its sprite.
class CakePanel : public BaseCakePanel {};

/// A quarter whose slices are objects.
class ObjectCakePanel : public BaseCakePanel {
public:
    /// Set by the template.
    std::vector<Ref<SceneObject>> PieceObjects;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;

    void ResetPieceObject();
    void RemovePieceObject();

private:
    void ShowHit() override { RemovePieceObject(); }
};

} // namespace palq
