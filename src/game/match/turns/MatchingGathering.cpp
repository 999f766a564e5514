/*
 * Shows the pieces of a match flying together, either into a fox that is still hungry or into the
 * cell where a special piece forms. SpecialEffect chooses between the two. Both ways launch a copy
 * of each fitting piece on one shared sequence, while the real piece bursts without its usual
 * effects, and ReturnAfter gives the copies back to the pool at the end.
 */
#include <algorithm>

#include "engine/motion/Tween.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "game/match/turns/MatchingTurn.hpp"

namespace palq {
namespace {

// Negative z is towards the viewer, so lifted copies fly in front of the board.
constexpr Vec3 kLift{0, 0, -1};

/// How the copies of a match's pieces fly together, once they have swollen.
struct Flight {
    Vec3 destination;
    float seconds;
    float endScale;
    float scaleSeconds;
};

/// Has the cell's piece burst quietly and late, while a copy of it flies.
Ref<SceneObject> LaunchCopy(Board& cell, const Sequence& sequence, const Flight& flight) {
    constexpr float kQuietDestroySeconds = 0.5f;
    constexpr float kSwollenScale = 1.5f;
    constexpr float kSwellSeconds = 0.1f;
    constexpr float kTakeOffAt = 0.15f;

    Item& item = *cell.m_Item;
    // The real piece gives no effect, score or sound of its own when it bursts; the block effect
    // is played at the copy instead.
    item.m_BrustEffect = false;
    item.m_BrustScore = false;
    item.m_BrustSound = false;
    item.ItemDestoryTime = kQuietDestroySeconds;

    SceneObject& copy = cell.CreateItem(item.m_ItemType, item.m_Color)->Object();
    copy.SetPosition(copy.Position() + kLift);
    EffectSystem::Instance->BlockEffect(copy.Position(), item.m_Color);
    // The copy swells to 1.5 by 0.1 seconds, rests, and takes off at 0.15. The times are absolute,
    // so all copies on the sequence move in step.
    sequence.Insert(0, Tween::Scale(copy, kSwollenScale, kSwellSeconds).Ease(Ease::Linear))
        .Insert(kTakeOffAt, Tween::Move(copy, flight.destination, flight.seconds).Ease(Ease::Linear))
        .Insert(kTakeOffAt, Tween::Scale(copy, flight.endScale, flight.scaleSeconds).Ease(Ease::Linear));
    return copy;
}

void ReturnAfter(const Sequence& sequence, float seconds, std::vector<Ref<SceneObject>> copies) {
    // Must be added last, since the interval counts from the end of what the sequence holds so
    // far. The callback owns the list of copies until it hands them back.
    sequence.AppendInterval(seconds).OnComplete(Unowned{[copies = std::move(copies)] {
        for (const Ref<SceneObject>& copy : copies) {
            ObjectPoolSystem::Instance->Restore(*copy);
        }
    }});
}

bool GathersIntoSpecial(const Board& cell) {
    return cell.Holds(ItemType::Normal) || cell.Holds(ItemType::JellyBear) || cell.Holds(ItemType::Chameleon);
}

} // namespace

void MatchingTurn::SpecialEffect(Ref<Board> bd, const Board::List& cells, const Callback<>& action) {
    const auto foxCell =
        std::ranges::find_if(cells, [](const Ref<Board>& cell) { return cell->Holds(ItemType::JellyFox); });
    const Ref<JellyFox> fox = foxCell != cells.end() ? (*foxCell)->m_Item.As<JellyFox>() : nullptr;
    // Only the first fox in the match is looked at. While it has room it takes precedence over
    // `bd`, and `action` is not called; a full one leaves the match to GatherInto, provided there
    // is a target cell.
    if (fox && !fox->m_IsFull()) {
        FeedFox(*fox, cells);
    } else if (bd) {
        GatherInto(*bd, cells, action);
    }
}

void MatchingTurn::FeedFox(JellyFox& fox, const Board::List& cells) {
    constexpr float kLingerSeconds = 0.15f;
    const Flight flight{
        .destination = fox.Object().Position(), .seconds = 0.2f, .endScale = 0.5f, .scaleSeconds = 0.15f};

    fox.Animation_Eat();
    const Sequence sequence(*this);
    std::vector<Ref<SceneObject>> copies;
    for (const Ref<Board>& cell : cells) {
        if (cell->IsNowItemDrop() && !cell->Holds(ItemType::JellyFox)) {
            // Counted at launch, not when the copy reaches the fox.
            fox.EatCount();
            copies.push_back(LaunchCopy(*cell, sequence, flight));
        }
    }
    // The flight ends at 0.15 + 0.2 = 0.35 seconds, and the linger brings the return to 0.5, the
    // moment set for the quiet burst.
    ReturnAfter(sequence, kLingerSeconds, std::move(copies));
}

void MatchingTurn::GatherInto(Board& target, const Board::List& cells, const Callback<>& action) {
    constexpr float kLingerSeconds = 0.1f;
    // Worked out before the launch and lifted like the copies, so they stay at one depth all the
    // way.
    const Flight flight{.destination = target.m_Item->Object().Position() + kLift,
                        .seconds = 0.18f,
                        .endScale = 1,
                        .scaleSeconds = 0.08f};

    const Sequence sequence(*this);
    std::vector<Ref<SceneObject>> copies;
    for (const Ref<Board>& cell : cells) {
        if (cell->IsNowItemDrop() && GathersIntoSpecial(*cell)) {
            copies.push_back(LaunchCopy(*cell, sequence, flight));
        }
    }
    // Runs when the last copy lands, at 0.15 + 0.18 = 0.33 seconds. The copies stay for another
    // 0.1 seconds, covering the cell while `action` does its work. With no copies the callbacks
    // have no flight to wait for.
    sequence.AppendCallback(action).AppendCallback(
        {&target, [&target] { EffectSystem::Instance->ItemChangeEffect(target.GetBoardPos()); }});
    ReturnAfter(sequence, kLingerSeconds, std::move(copies));
}

} // namespace palq
