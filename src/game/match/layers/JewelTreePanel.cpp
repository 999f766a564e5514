/*
 * Advances a jewel tree by one jewel per hit, and sends out gifts once it is ripe. The base class
 * runs the sequence as a coroutine: turn a jewel, make the gifts, let them leap to normal pieces,
 * then replace those pieces. The two derived trees supply the look, one by growing jewels and the
 * other by spinning them away. isCo_Jewel blocks further hits during the sequence, and flights
 * counts the gifts still in the air.
 */
#include "game/match/layers/JewelTreePanel.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/pieces/Leap.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {
namespace {

constexpr Vec3 kFullTurn{0, 0, 360};

// Resets all that an earlier tween may have left behind: hidden, shrunk or turned.
void Show(SceneObject& jewel, float scale) {
    jewel.SetActive(true);
    jewel.SetLocalScale(scale);
    jewel.SetLocalEulerAngles({});
}

} // namespace

void BaseJewelTreePanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    isCo_Jewel = false;
    flights = 0;
}

// The tree itself never breaks, so it reports false on both paths. A hit during a running sequence
// adds no jewel.
void BaseJewelTreePanel::Brust(Ref<Board> /*arroundRoot*/, Completion Complete) {
    if (isCo_Jewel) {
        Complete(false, this);
    } else {
        StartRoutine(Co_JewelProcess(std::move(Complete)));
    }
}

Routine BaseJewelTreePanel::Co_JewelProcess(Completion Complete) {
    constexpr float kRestSeconds = 1;
    constexpr float kShowGiftsSeconds = 0.5f;

    isCo_Jewel = true;
    // TurnJewel starts the animation and returns only the delay before the chime; the animation
    // may run on into the rest that follows.
    co_await Seconds(TurnJewel());
    BoardSounds::Play(BoardSounds::kJewel);
    co_await Seconds(kRestSeconds);

    if (IsRipe()) {
        // After a hammer's hit the board is still waiting for a move, and would never look at the gifts.
        if (MatchModel& match = *m_Board->MatchMgr; match.StepType == StepType::Wait) {
            match.SetStep(StepType::Matching);
        }

        std::vector<Gift> gifts = MakeGifts();
        co_await Seconds(kShowGiftsSeconds);
        Launch(gifts);
        // Each landing takes one off. With no targets the count is already 0 and the loop is
        // skipped.
        while (flights > 0) {
            co_await NextFrame();
        }
        Deliver(gifts);
    }
    isCo_Jewel = false;
    Complete(false, this);
}

// A slot set to None yields no gift, so the list can be shorter than kJewelCount. The slot number
// still picks the place: if slot 0 is None, the first gift stands at place 1.
std::vector<BaseJewelTreePanel::Gift> BaseJewelTreePanel::MakeGifts() {
    OnGiftsAppear();
    const LevelData& level = *m_Board->MatchMgr->LevelData;
    std::vector<Gift> gifts;
    for (int jewel = 0; jewel < kJewelCount; ++jewel) {
        if (const ItemType kind = level.JewelTreeItem.at(jewel); kind != ItemType::None) {
            const Ref<Item> item = m_Board->CreateItem(kind, level.JewelTreeItemColor.at(jewel));
            PlaceGift(item->Object(), jewel);
            EffectSystem::Instance->ItemChangeEffect(item->Object().Position());
            gifts.push_back({.item = item});
        }
    }
    BoardSounds::Play(BoardSounds::kJewel);
    return gifts;
}

void BaseJewelTreePanel::Launch(std::vector<Gift>& gifts) {
    OnGiftsLeave();
    // Fewer boards than gifts may come back. The loop follows the boards, so surplus gifts stay
    // without a target.
    const Board::List targets = m_Board->MatchMgr->GetNormalItemBoards(static_cast<int>(gifts.size()));
    for (std::size_t index = 0; index < targets.size(); ++index) {
        Gift& gift = gifts.at(index);
        gift.target = targets[index];
        // Both flags stay up from take-off until Deliver clears them.
        gift.target->m_ItemBrusting = true;
        gift.target->m_DropAnim = true;
        ++flights;
        Leap(gift.item->Object(), gift.target->GetBoardPos(), {.seconds = 0.8f, .peakScale = 2, .endScale = 1})
            .OnComplete({this, [this] { --flights; }});
    }
}

void BaseJewelTreePanel::Deliver(const std::vector<Gift>& gifts) {
    // The flying item is only for show: the target gets a new piece of the same kind and colour,
    // and the flyer is destroyed. A gift without a target just disappears.
    for (const auto& [item, target] : gifts) {
        if (target) {
            target->GenItem(item->m_ItemType, item->m_Color);
            EffectSystem::Instance->ItemChangeEffect(target->GetBoardPos());
            target->m_ItemBrusting = false;
            target->m_DropAnim = false;
            target->m_MatchingCheck = true;
        }
        item->Destroy();
    }
    BoardSounds::Play(BoardSounds::kJewel);
}

void JewelTreePanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    BaseJewelTreePanel::Init(board, type, def, val, addInfo);
    Jewel_Init();
}

// This tree starts bare, and each hit makes one more jewel visible.
void JewelTreePanel::Jewel_Init() {
    JewelCnt = 0;
    for (const Ref<SpriteRenderer>& jewel : m_ListJewel) {
        jewel->Object().SetActive(false);
    }
}

float JewelTreePanel::TurnJewel() {
    constexpr float kGrowSeconds = 0.5f;
    constexpr float kChimeSeconds = 0.2f;
    // The first hit shows jewel 0 and leaves the count at 1. Past the last jewel at() throws, so
    // the count must be reset before another round.
    SceneObject& jewel = m_ListJewel.at(JewelCnt++)->Object();
    Show(jewel, 0);
    Sequence(*this).Append(Tween::Scale(jewel, 1, kGrowSeconds).Ease(Ease::Linear));
    // The chime comes at 0.2 seconds, before the jewel is full size at 0.5; the one second rest
    // covers the remainder.
    return kChimeSeconds;
}

void JewelTreePanel::PlaceGift(SceneObject& gift, int jewel) const {
    const SceneObject& place = m_ListJewel.at(jewel)->Object();
    gift.SetPosition(place.Position() + kLeapLift);
    gift.SetLocalScale(place.LocalScale());
}

void RotateJewelTreePanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    BaseJewelTreePanel::Init(board, type, def, val, addInfo);
    Reset();
}

// This tree starts with all its jewels on show, and hits take them away.
void RotateJewelTreePanel::Reset() {
    jewelCount = 0;
    for (const Ref<SpriteRenderer>& sprite : Sprites) {
        Show(sprite->Object(), 1);
    }
}

float RotateJewelTreePanel::TurnJewel() {
    constexpr float kChimeSeconds = 0.4f;
    if (jewelCount < std::ssize(Sprites)) {
        SceneObject& jewel = Sprites[jewelCount]->Object();
        Show(jewel, 1);
        if (jewelCount < kJewelCount - 1) {
            SpinAway(jewel);
        } else {
            SpinLastAway(jewel);
        }
    }
    // Counts even when no sprite is left to spin.
    ++jewelCount;
    return kChimeSeconds;
}

// Spin and shrink take 0.4 + 0.6 = 1 second, within the 0.4 + 1 seconds that the sequence waits.
void RotateJewelTreePanel::SpinAway(SceneObject& jewel) {
    constexpr float kSpinSeconds = 0.4f;
    constexpr float kShrinkSeconds = 0.6f;
    Sequence(*this)
        .Append(Tween::LocalRotateBy(jewel, kFullTurn, kSpinSeconds).Ease(Ease::Linear))
        .Append(Tween::Scale(jewel, 0, kShrinkSeconds));
}

void RotateJewelTreePanel::SpinLastAway(SceneObject& jewel) {
    constexpr float kShrinkSeconds = 0.3f;
    constexpr float kSpinSeconds = 0.25f;
    constexpr int kSpins = 4;
    // Shrinks the last jewel, then spins the sprite after it, so Sprites needs at least
    // kJewelCount + 1 entries. It takes 0.3 + 4 * 0.25 = 1.3 seconds, just under the 1.4 before
    // gifts can appear; longer times here would overlap them.
    Sequence(*this)
        .Append(Tween::Scale(jewel, 0, kShrinkSeconds))
        .Append(Tween::LocalRotateBy(Sprites.at(kJewelCount)->Object(), kFullTurn, kSpinSeconds)
                    .Ease(Ease::Linear)
                    .Loops(kSpins))
        .OnComplete({&jewel, [&jewel] { jewel.SetActive(false); }});
}

// All gifts start from one point, half a tile right of and below the object's position, so the
// jewel number is not needed.
void RotateJewelTreePanel::PlaceGift(SceneObject& gift, int /*jewel*/) const {
    constexpr Vec3 kToMiddle{MatchDefines::TileWidth / 2, -MatchDefines::TileHeight / 2, 0};
    gift.SetPosition(Object().Position() + kToMiddle + kLeapLift);
    gift.SetLocalScale(Object().LocalScale());
}

} // namespace palq
