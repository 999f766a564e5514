/*
 * Sends butterflies from one cell to strike another, alone or carrying a line, a cross or a bomb.
 * Co_Ability_Butterfly picks a target and reserves it, Fly builds the motion as a single sequence,
 * and Arrive releases the target, strikes it and sets off what was carried. The combination
 * methods first remove the swapped pieces and then launch from the cell of Item::Swap_B. Arrive
 * also sees that the butterfly's object goes back to ObjectPoolSystem.
 */
#include "engine/core/Log.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/Depth.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/ButterFlyItem.hpp"

namespace palq {
namespace {

constexpr float kFlightHeight = 3;

/// A reserved cell is passed over by other butterflies and by gravity, and keeps the Matching step waiting.
void SetReserved(Board& cell, bool reserved) {
    cell.m_ItemBrusting = reserved;
    cell.m_PanelBrusting = reserved;
    cell.m_DropAnim = reserved;
}

void Strike(Board& target) {
    target.Brust(false, 0, true, true, ItemType::None);
}

void TurnTowards(SceneObject& butterfly, Vec3 dir) {
    const Vec3 up = butterfly.Rotation() * Vec3(0, 1, 0);
    // The signed angle about z from up to dir. With up (0, 1) and dir (1, 0) the cross product's z
    // is -1 and the dot product is 0, which gives -90 degrees, a clockwise turn.
    const float degrees = glm::degrees(std::atan2(glm::cross(up, dir).z, glm::dot(up, dir)));
    butterfly.SetLocalEulerAngles({0, 0, degrees});
    Log::Debug("Butterfly::Ability::Dir: ({}, {})", dir.x, dir.y);
    Log::Debug("Butterfly::Ability::New Dir: {} degrees", degrees);
}

void AddSwell(const Sequence& flight, SceneObject& butterfly, float lookFactor) {
    constexpr float kPeak = 1.5f;
    const Vec3 usual{lookFactor, 1, 1};
    flight.Insert(0, Tween::Scale(butterfly, usual, 1.5f))
        .Insert(0, Tween::Scale(butterfly, usual * kPeak, 0.5f).Ease(Ease::OutCubic))
        .Insert(0.5f, Tween::Scale(butterfly, usual, 0.6f).Ease(Ease::InCubic));
}

/// Two dashes with a breath between them, and a swing out to one side and back.
void AddPath(const Sequence& flight, SceneObject& butterfly, Vec3 way) {
    // A unit vector at right angles to the way: (3, 4) gives (-0.8, 0.6). The moves are offsets
    // that add up, so the swing out and back cancels and the two halves end on the target.
    const Vec3 side = Normalized(Vec3(-way.y, way.x, 0));
    flight.Insert(0, Tween::MoveBy(butterfly, way / 2.0f, 0.5f).Ease(Ease::InQuad))
        .Insert(0.6f, Tween::MoveBy(butterfly, way / 2.0f, 0.5f).Ease(Ease::InQuad))
        .Insert(0, Tween::MoveBy(butterfly, side, 0.25f))
        .Insert(0.25f, Tween::MoveBy(butterfly, -side, 0.5f));
}

} // namespace

// Held by value until Arrive runs, so the target and the butterfly stay referenced during the
// flight. isJam is noted at launch, since the starting cell may have changed by then.
struct AbilitySystem::Flight {
    Ref<Board> flyTargetBoard;
    Ref<ButterFlyItem> butterFlyItem;
    ColorType color;
    ItemType combine;
    bool isJam;
};

void AbilitySystem::Ability_Butterfly(Ref<Board> bd, ColorType color, ItemType combine) {
    StartRoutine(Co_Ability_Butterfly(std::move(bd), color, combine));
}

Routine AbilitySystem::Co_Ability_Butterfly(Ref<Board> bd, ColorType color, ItemType combine) {
    const Ref<Board> target = GetFlyTargetBoard(bd->m_IsJamBoard);
    if (!target) {
        co_return;
    }
    const auto butterfly = bd->CreateItem(ItemType::Butterfly, color).As<ButterFlyItem>();
    butterfly->Animation_Fly();
    m_EffectMgr->ButterflyEffect(butterfly->Object(), ColorType::None);
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelReadyButterfly");
    // No wait lies between choosing the target and reserving it, so butterflies launched together
    // do not pick the same cell.
    SetReserved(*target, true);
    Fly({target, butterfly, color, combine, bd->m_IsJamBoard});
    co_await NextFrame{};
}

void AbilitySystem::Fly(const Flight& flight) {
    const ButterFlyItem& butterfly = *flight.butterFlyItem;
    SceneObject& object = butterfly.Object();
    BringNearer(object, kFlightHeight);
    const Vec3 way = Nearer(flight.flyTargetBoard->GetBoardPos(), kFlightHeight) - object.Position();
    if (butterfly.LookAtTarget) {
        TurnTowards(object, Normalized(way));
    }

    const Sequence sequence(*this);
    if (butterfly.ScaleMotion) {
        // Mirrored when FlipMotion is set and the target is not to the left: a way.x of 2 or 0
        // gives -1, a way.x of -2 gives 1.
        AddSwell(sequence, object, butterfly.FlipMotion && way.x >= 0 ? -1 : 1);
    }
    AddPath(sequence, object, way);
    sequence.OnComplete({this, [this, flight] { Arrive(flight); }});
}

void AbilitySystem::Arrive(const Flight& flight) {
    const Ref<Board>& target = flight.flyTargetBoard;
    const Ref butterfly = flight.butterFlyItem->Object();
    SetReserved(*target, false);
    if (flight.isJam) {
        target->JamPanelCreate();
    }

    if (flight.combine == ItemType::Bomb) {
        const auto goOff = [target, butterfly] {
            SetReserved(*target, false);
            Strike(*target);
            ObjectPoolSystem::Instance->Restore(*butterfly);
        };
        // The bomb's fuse comes first, so the cell is reserved again until goOff runs at the
        // explosion. The butterfly is kept that long because its sprite does the flashing.
        SetReserved(*target, true);
        Ability_Bomb(target, flight.butterFlyItem, 1, {this, goOff});
        return;
    }

    switch (flight.combine) {
    case ItemType::None:
    case ItemType::Butterfly:
        Strike(*target);
        break;
    case ItemType::Line_X:
        // A line does not burst the cell it starts from, so the target is struck separately.
        Strike(*target);
        Ability_LineX(target, flight.color);
        break;
    case ItemType::Line_Y:
        Strike(*target);
        Ability_LineY(target, flight.color);
        break;
    case ItemType::Line_C:
        Strike(*target);
        Ability_Cross(target, flight.color);
        break;
    default:
        break;
    }
    ObjectPoolSystem::Instance->Restore(*butterfly);
}

void AbilitySystem::Ability_ButterflyButterfly(Ref<Board> /*bd*/, ColorType /*color*/) {
    RemoveSwappedPieces();
    // Two butterflies take the colour of Swap_A and one that of Swap_B. Swap_B->m_Board is read
    // after the removal, so a removed piece must still name its cell.
    for (const ColorType color : {Item::Swap_A->m_Color, Item::Swap_A->m_Color, Item::Swap_B->m_Color}) {
        Ability_Butterfly(Item::Swap_B->m_Board, color, ItemType::Butterfly);
    }
}

void AbilitySystem::Ability_LineXButterfly() {
    Carry(ItemType::Line_X);
}

void AbilitySystem::Ability_LineYButterfly() {
    Carry(ItemType::Line_Y);
}

void AbilitySystem::Ability_CrossButterfly() {
    Carry(ItemType::Line_C);
}

void AbilitySystem::Ability_BombButterfly(Ref<Board> /*board*/) {
    Carry(ItemType::Bomb);
}

/// The special piece has accepted the combination, and finishes its own burst.
void AbilitySystem::Carry(ItemType special) {
    // With the special piece in Swap_A the butterfly is Swap_B; otherwise it is Swap_A. Just its
    // colour is used, for the new butterfly that flies.
    const Ref<Item> butterfly = Item::Swap_A->m_ItemType == special ? Item::Swap_B : Item::Swap_A;
    RemoveSwappedPieces();
    Ability_Butterfly(Item::Swap_B->m_Board, butterfly->m_Color, special);
}

} // namespace palq
