/*
 * Draws one belt cell and slides its piece on. Init picks the sprite from the directions in and
 * out, and dresses the two ends with mask, gate and spray. A move has two phases:
 * ConveyerBeltInItSetting parks each piece in its board's CoveyerItem, then ConveyerBeltMove pulls
 * the parked piece of the previous cell into this one. A start cell copies the piece parked at
 * EndBoard, while the end cell slides the original out and destroys it.
 */
#include "game/match/layers/ConveyerBeltPanel.hpp"

#include <array>

#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/pieces/JellyFox.hpp"

namespace palq {
namespace {

constexpr float kCell = MatchDefines::TileWidth;
constexpr float kQuarterTurn = 90;

struct Side {
    SQR_DIR neighbor;
    /// To the middle of the next cell.
    Vec2 offset;
    /// How far behind the board a piece crosses this side at the end of a belt.
    float lift;
    /// That of the mask's object, which puts the mask between such a piece and those at rest.
    float maskZ;
    /// Turns the spray to blow into the cell.
    float sprayDegrees;
};

/// By ConveyerBeltDir.
constexpr std::array<Side, 4> kSides{{
    {SQR_DIR::LEFT, {-kCell, 0}, 0.06f, 0.3f, 270},
    {SQR_DIR::TOP, {0, kCell}, 0.06f, 0.3f, 180},
    {SQR_DIR::RIGHT, {kCell, 0}, 0.11f, 0.35f, 90},
    {SQR_DIR::BOTTOM, {0, -kCell}, 0.11f, 0.35f, 360},
}};

const Side& SideOf(ConveyerBeltDir dir) {
    return kSides.at(ToInt(dir));
}

// Sides count clockwise from the left, so bottom (3) turned by 2 gives 5 % 4 = 1, the top. A
// negative number of quarters would give an invalid side.
ConveyerBeltDir TurnedClockwise(ConveyerBeltDir dir, int quarters) {
    return static_cast<ConveyerBeltDir>((ToInt(dir) + quarters) % std::ssize(kSides));
}

void Lift(Item& item, float lift) {
    item.Object().SetPosition(item.Object().Position() + Vec3(0, 0, lift));
}

} // namespace

// EndBoard is cleared here, so a start cell needs it set again before its first move, which
// dereferences it.
void ConveyerBeltPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(addInfo);
    EndBoard = nullptr;
    SetShape();
    SetArrow(false);
    SetEnd();
}

void ConveyerBeltPanel::SetShape() {
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    // Straight means that the entry lies opposite the exit: out at the right (2) turned by 2 is 0,
    // the left.
    isStraight = TurnedClockwise(info.Dir_Out, 2) == info.Dir_In;
    m_SpriteRender->Sprite = List_Sprite.at(isStraight ? 0 : 1);

    // Both sprites are entered from the left, and the bend is left at the bottom.
    const bool isMirrored = !isStraight && TurnedClockwise(info.Dir_Out, 1) != info.Dir_In;
    // An entry at the top (1) turns the sprite by -90. A bend from left to top is mirrored: 1 + 1
    // = 2 is not 0. Its half turn about x swaps top and bottom and reverses the sense of the z
    // turn, hence the positive angle there.
    const float degrees = static_cast<float>(ToInt(info.Dir_In)) * kQuarterTurn;
    m_SpriteRender->Object().SetLocalEulerAngles(isMirrored ? Vec3(2 * kQuarterTurn, 0, degrees)
                                                            : Vec3(0, 0, -degrees));
}

void ConveyerBeltPanel::SetEnd() {
    constexpr float kInFront = -0.2f;
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    const bool isStart = info.Type == ConveyerBeltType::Start;
    for (const Ref<SceneObject>& part : {m_Mask, m_Particle, m_Gate}) {
        part->SetActive(info.Type != ConveyerBeltType::Mid);
    }

    // The side where the belt meets the outside: the entry of a start cell, the exit of an end
    // cell.
    const ConveyerBeltDir open = isStart ? info.Dir_In : info.Dir_Out;
    const Side& side = SideOf(open);
    // Half a cell comes off both x and y, so the mask's origin lies at the lower left corner of
    // the cell outside.
    m_Mask->SetPosition(CellPosition() + Vec3(side.offset - kCell / 2, side.maskZ));
    m_Gate->SetPosition(CellPosition() + Vec3(side.offset / 2.0f, kInFront));
    m_Gate->SetLocalEulerAngles({0, 0, static_cast<float>(ToInt(open)) * kQuarterTurn});

    // At a start the spray sits on the edge opposite the entry, at an end on the exit edge itself.
    const Side& spray = isStart ? SideOf(TurnedClockwise(open, 2)) : side;
    m_Particle->SetPosition(CellPosition() + Vec3(spray.offset / 2.0f, kInFront));
    m_Particle->SetLocalEulerAngles({0, 0, spray.sprayDegrees});
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
    m_Active_1_1->Object().SetActive(onoff && isStraight);
    m_Active_1_2->Object().SetActive(onoff && isStraight);
    m_Active_2_1->Object().SetActive(onoff && !isStraight);
}

// Frees m_Item, which the incoming piece will overwrite. An empty cell parks null, which also
// clears the pointer left from the previous move.
void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    m_Board->CoveyerItem = std::exchange(m_Board->m_Item, nullptr);
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltMove(Callback<> Complete) {
    switch (m_ConveyerBeltInfo.Type) {
    case ConveyerBeltType::Start:
        BringInFromEnd(std::move(Complete));
        break;
    case ConveyerBeltType::Mid:
        BringInFromNeighbor(0, std::move(Complete));
        break;
    case ConveyerBeltType::End:
        // Two pieces move in an end cell, both at the depth of the exit side. Only CarryOut gets
        // Complete, so the cell reports once.
        BringInFromNeighbor(SideOf(m_ConveyerBeltInfo.Dir_Out).lift, {});
        CarryOut(std::move(Complete));
        break;
    }
}

// Works on a copy because the original is still sliding out at the other end, where it will be
// destroyed.
void ConveyerBeltPanel::BringInFromEnd(Callback<> complete) {
    const Ref<Item> original = EndBoard->CoveyerItem;
    if (!original) {
        complete();
        return;
    }
    // A fresh piece of the same kind, colour and value: a clam arrives whole. Only a fox keeps what it has eaten.
    const Ref<Item> copy =
        m_Board->GenItem(original->m_ItemType, original->m_Color, original->m_Value, false, false, true);
    if (const Ref<JellyFox> fox = original.As<JellyFox>()) {
        copy.As<JellyFox>()->CopyJellyFox(fox->m_EatCnt);
    }

    const Side& side = SideOf(m_ConveyerBeltInfo.Dir_In);
    copy->Object().SetPosition(CellPosition() + Vec3(side.offset, 0));
    Receive(*copy, side.lift, std::move(complete));
}

void ConveyerBeltPanel::BringInFromNeighbor(float lift, Callback<> complete) {
    const Ref<Board>& source = m_Board->Neighbor(SideOf(m_ConveyerBeltInfo.Dir_In).neighbor);
    if (!source || !source->CoveyerItem) {
        complete();
        return;
    }
    // The source keeps its parked pointer; its next ConveyerBeltInItSetting replaces it.
    m_Board->m_Item = source->CoveyerItem;
    m_Board->m_Item->m_Board = m_Board;
    Receive(*m_Board->m_Item, lift, std::move(complete));
}

// The lift applies to both start and target, so the piece slides at a constant depth. Arrival
// drops it back to the cell's own position and marks the cell for a match check.
void ConveyerBeltPanel::Receive(Item& item, float lift, Callback<> complete) {
    const auto arrived = [this, &item, complete = std::move(complete)] {
        item.Object().SetPosition(CellPosition());
        item.SetTravelling(false);
        m_Board->m_MatchingCheck = true;
        complete();
    };
    Lift(item, lift);
    Slide(item, CellPosition() + Vec3(0, 0, lift), {this, arrived});
}

void ConveyerBeltPanel::CarryOut(Callback<> complete) {
    const Ref<Item> item = m_Board->CoveyerItem;
    if (!item) {
        complete();
        return;
    }
    const auto gone = [item, complete = std::move(complete)] {
        item->Destroy();
        complete();
    };
    const Side& side = SideOf(m_ConveyerBeltInfo.Dir_Out);
    Lift(*item, side.lift);
    Slide(*item, CellPosition() + Vec3(side.offset, side.lift), {this, gone});
}

void ConveyerBeltPanel::Slide(Item& item, Vec3 to, Callback<> arrived) {
    constexpr float kSpeed = 1.2f;
    // Time follows distance, so pieces that cross one cell take equally long.
    const float seconds = glm::distance(item.Object().Position(), to) / kSpeed;
    // Receive clears this on arrival; a piece carried out is destroyed instead.
    item.SetTravelling(true);
    Sequence(*this)
        .Append(Tween::Move(item.Object(), to, seconds).Ease(Ease::InOutQuad))
        .OnComplete(std::move(arrived));
}

} // namespace palq
