#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

class Item;

/// A cage that takes no hits, and opens by one step for every key that bursts.
class BottleCagePanel : public Panel {
public:
    /// The keys that it still needs, beyond those on their way.
    int RemoveChek = 0;
    /// A key is flying to it.
    bool isAnim = false;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::Bottle); }

    void BottleBrust(const Item& key);

private:
    Routine Co_BottleBrust(ColorType color, Ref<Board> keyBoard);
    void LaunchKey(ColorType color, Board& keyBoard);
    void OpenOneStep();
};

} // namespace palq
