#pragma once

#include "game/core/level/ConveyerBeltInfo.hpp"
#include "game/match/layers/Panel.hpp"

namespace palq {

class Item;

/// One cell of a belt, which moves its pieces on by a cell after each move. What leaves at the end comes in at the
/// start.
class ConveyerBeltPanel : public InertPanel {
public:
    // Set by the template.
    /// At the two ends of a belt: hides the pieces that slide over the cell outside.
    Ref<SceneObject> m_Mask;
    /// The arrows of a straight cell, and that of a bend.
    Ref<SpriteRenderer> m_Active_1_1;
    Ref<SpriteRenderer> m_Active_1_2;
    Ref<SpriteRenderer> m_Active_2_1;
    /// At the two ends of a belt: a spray across the cell, and the post under which the pieces pass.
    Ref<SceneObject> m_Particle;
    Ref<SceneObject> m_Gate;

    ConveyerBeltInfo m_ConveyerBeltInfo;
    /// For a start cell, the end of its belt.
    Ref<Board> EndBoard;
    bool isStraight = true;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;

    /// Lifts the cell's piece. Every cell of every belt does this before any moves.
    void ConveyerBeltInItSetting();
    void ConveyerBeltMove(Callback<> Complete);
    void ConveyerBeltStop() { SetArrow(false); }
    void SetArrow(bool onoff);

private:
    void SetShape();
    void SetEnd();

    void BringInFromEnd(Callback<> complete);
    void BringInFromNeighbor(float lift, Callback<> complete);
    void CarryOut(Callback<> complete);
    void Receive(Item& item, float lift, Callback<> complete);
    void Slide(Item& item, Vec3 to, Callback<> arrived);
};

} // namespace palq
