/*
 * Lays out one tutorial page on the overlay. Holes are cut in the shade over board cells and
 * pinned objects, and those that are to be touched are lifted in front of the overlay. On the way
 * touchHoles, touchPoints and lifted are filled; the number of touch points then decides what the
 * finger does, which buttons show and how the page ends. The cells and pins therefore have to be
 * uncovered before the finger and the buttons are set up.
 */
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Root.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/layers/UIMask.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/tutorial/TutorialView.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"

namespace palq {
namespace {

constexpr int kTextNext = 23;
constexpr int kTextSkip = 301;
constexpr int kTextDone = 303;

/// The z of the finger and the arrows.
constexpr float kPointerDepth = -10;
// How far in front of the overlay's root a target stands while it is to be touched.
constexpr float kPieceLift = 5;
constexpr float kPinLift = 1;

// In the overlay's own units. The object must have a ui::Root among its parents, as the result is
// used unchecked.
float HeightOf(const SceneObject& root) {
    return static_cast<float>(root.GetInParents<ui::Root>()->ActiveHeight());
}

void PointAt(SceneObject& arrow, const Rect& hole, ArrowPosition position) {
    constexpr float kTilt = 119.25f;
    constexpr float kGap = 40;
    constexpr float kBob = 15;
    constexpr float kBobSeconds = 0.5f;
    constexpr float kAsideBelow = 30;
    constexpr float kAsideAbove = 20;
    const bool isBelow = position == ArrowPosition::BottomOfMaskTarget;
    const Vec2 place = isBelow ? Vec2(hole.Center().x + kAsideBelow, hole.min.y - kGap)
                               : Vec2(hole.Center().x + kAsideAbove, hole.max.y + kGap);
    // The bob of an earlier target loops forever and would go on pulling the arrow away from its
    // new place.
    Tween::KillAll(arrow);
    arrow.SetActive(true);
    arrow.SetLocalEulerAngles({0, 0, isBelow ? kTilt : -kTilt});
    arrow.SetLocalPosition({place, kPointerDepth});
    // Above a hole whose top is at 200 the arrow starts at 240 and swings up to 255; below one
    // whose bottom is at 100 it starts at 60 and swings down to 45.
    Tween::LocalMoveY(arrow, place.y + (isBelow ? -kBob : kBob), kBobSeconds)
        .Ease(Ease::InOutQuad)
        .Loops(Tween::kForever, Loop::Yoyo);
}

// Looks through all scene roots and takes the first pin of that name, so names should be unique.
// Gives null when there is none.
Ref<TutorialTargetPin> FindPin(const std::string& name) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        for (const Ref<TutorialTargetPin>& pin : root->GetAllInChildren<TutorialTargetPin>()) {
            if (pin->TargetPinName.Value == name) {
                return pin;
            }
        }
    }
    return nullptr;
}

void ShowButton(SceneObject& button, int text) {
    button.SetActive(true);
    button.GetInChildren<ui::Label>(IncludeInactive::Yes)->Text = LocalizedText(text);
}

void SetWorldZ(SceneObject& object, float z) {
    object.SetPosition({Vec2(object.Position()), z});
}

} // namespace

void TutorialViewModel::Tutorial_Set(const TutorialInfoData& page) {
    for (const Ref<SceneObject>& pointer : {Arrow, BoardArrow, Finger}) {
        pointer->SetActive(false);
    }
    touchPoints.clear();
    SlideTalkBoxIn(page);
    PlaceCharacter(page.StepCharacterPosition);

    if (!UncoverCells(page)) {
        // What the page asks for cannot be done, so skipping is the way on.
        touchPoints.clear();
        touchHoles.clear();
        ShowSkipButton();
        return;
    }
    UncoverPins(page);
    ShowFinger();
    ShowButtons();
    // Two points ask for a swap, and the page ends when that swap is applied. A single point ends
    // it through TargetTapped, and a page without any through the Next button.
    if (touchPoints.size() >= 2) {
        MatchModel::SwitchingApply->Add({this, &TutorialViewModel::EndTutorialPage});
    }
    // A page without seeds leaves those of an earlier page in force; they last until EndWithMatch.
    if (!page.List_Seed.empty()) {
        Board::isTutorialSeed = true;
        *Board::List_Seed = page.List_Seed;
    }
    MatchMgr->ToggleBlockTouch(true);
    // Remembers that this block is the page's own, so that UnblockBoard lifts it once and no
    // other.
    blocksBoard = true;
}

void TutorialViewModel::SlideTalkBoxIn(const TutorialInfoData& page) const {
    constexpr float kOffstage = 600;
    constexpr float kSlideSeconds = 0.25f;
    const float x = page.StepVisibleDirection == VisibleDirection::Right ? kOffstage : -kOffstage;
    // The box may still be on its way down from the page before.
    Tween::KillAll(TalkBox);
    // The height is a share of the overlay's: 25 percent of 1280 puts the box at y 320. Only x is
    // animated afterwards.
    TalkBox->SetLocalPosition({x, page.TalkBoxRelativeYPercentage / 100 * HeightOf(*Root), 0});
    Tween::LocalMoveX(TalkBox, 0, kSlideSeconds).Ease(Ease::OutSine);
    TalkLabel->Text = page.GetLocalizedText(TableDatabaseSystem::Instance().currentLanguage);
}

void TutorialViewModel::PlaceCharacter(CharacterPosition position) const {
    Character->SetActive(position != CharacterPosition::None);
    if (position != CharacterPosition::None) {
        // The distance from Center in the enum is the factor for x: Center itself gives 0, and the
        // value after it gives 1.
        const auto side = static_cast<float>(ToInt(position) - ToInt(CharacterPosition::Center));
        Character->SetLocalPosition({side * CharacterRelativePositionX, originalCharPosY, 0});
        Character->SetLocalScale({position == CharacterPosition::Right ? -1 : 1, 1, 1});
    }
}

// Returns false at the first cell to be touched that has no board or no piece. Holes and lifts
// made up to then stay until the page is reset.
bool TutorialViewModel::UncoverCells(const TutorialInfoData& page) {
    const Camera& camera = *Camera::Main();
    const float cameraHeight = 2 * camera.OrthographicSize;
    Log::Debug("Main Camera Height:{}", cameraHeight);
    // With an OrthographicSize of 5 the camera shows 10 world units; on an overlay 1280 high each
    // of them is 128 units.
    const float unitsPerWorld = HeightOf(*Root) / cameraHeight;
    const float cell = MatchDefines::TileWidth * unitsPerWorld;
    const Vec2 firstCell = Vec2(MatchMgr->GameField->Position() - camera.Object().Position()) * unitsPerWorld;

    for (const BoardInfo& target : page.List_MaskBoard) {
        // Rows count downwards while y grows upwards, hence the minus. With cells of 100 and the
        // first cell centred on 0, coordinate (2, 1) has its centre at (200, -100) and its corner
        // at (150, -150). AdjustMask.Position moves the touch point along with the hole;
        // AdjustMask.Size stretches only the hole.
        const Vec2 corner = firstCell + target.coordinate * Vec2(cell, -cell) - cell / 2 + target.AdjustMask.Position;
        const Rect hole{corner, corner + cell + target.AdjustMask.Size};
        // Cells are square, and the holes of neighbours meet.
        AddMask(hole, 0);
        if (target.touch) {
            const glm::ivec2 place(target.coordinate);
            const Ref<Board> board = MatchMgr->GetBoard(place.x, place.y);
            if (!board || !board->m_Item) {
                Log::Warning("TutorialViewModel::Tutorial_Set:: target board is null. x:{0}, y:{1}",
                             target.coordinate.x, target.coordinate.y);
                return false;
            }
            Lift(board->m_Item->Object(), kPieceLift);
            touchHoles.push_back(hole);
            touchPoints.push_back(corner + cell / 2);
        }
        if (target.arrow) {
            PointAt(*BoardArrow, hole, page.TargetArrowPosition);
        }
    }
    return true;
}

// Runs after UncoverCells and adds to the same lists, so cells come first in touchPoints and the
// finger starts from them. A pin that is not found is logged and passed over, and the page goes on
// without it.
void TutorialViewModel::UncoverPins(const TutorialInfoData& page) {
    for (const NewTargetInfo& target : page.List_NewMaskTarget) {
        const Ref<TutorialTargetPin> pin = FindPin(target.PinName.Value);
        if (!pin) {
            Log::Error("Target is null: pin name is {}", target.PinName.Value);
            continue;
        }
        const Rect hole = Rect::Around(Root->WorldToLocal(pin->Object().Position()), target.bound);
        AddMask(hole, pin->SpotlightRadius);
        if (target.touch) {
            Lift(pin->Object(), kPinLift);
            touchHoles.push_back(hole);
            touchPoints.push_back(hole.Center());
        }
        if (target.arrow) {
            PointAt(*Arrow, hole, page.TargetArrowPosition);
        }
    }
}

void TutorialViewModel::AddMask(const Rect& hole, float cornerRadius) {
    auto& mask = ObjectPoolSystem::Instance->GetObject<UIMask>(PF_Mask, Root);
    // The mask comes from a pool, so its scale, place and size are all set anew before it is
    // built.
    mask.Object().SetLocalScale(1);
    mask.Object().SetLocalPosition({hole.min, 0});
    mask.size = hole.Size();
    mask.Build();
    if (const Ref<TutorialSpotlight> spotlight = mask.Object().Get<TutorialSpotlight>()) {
        spotlight->Follow(hole.Size(), cornerRadius);
    }
    // Kept so that ResetTutorialElements can hand the mask back to the pool.
    List_Mask.emplace_back(mask);
}

/// Brings a target out in front of the board's touch block.
void TutorialViewModel::Lift(SceneObject& target, float distance) {
    const float restZ = target.Position().z;
    SetWorldZ(target, Root->Position().z - distance);
    // The lifted depth is read back from the object instead of computed, because LowerTargets
    // compares it for exact equality.
    lifted.push_back({target, restZ, target.Position().z});
}

void TutorialViewModel::LowerTargets() {
    // The list is emptied as it is taken, so a second call finds nothing to lower.
    for (const Lifted& target : std::exchange(lifted, {})) {
        // One that has been swapped or has burst is at its proper depth already.
        if (target.object && target.object->Position().z == target.liftedZ) {
            SetWorldZ(*target.object, target.restZ);
        }
    }
}

void TutorialViewModel::ShowFinger() {
    constexpr float kStrokeSeconds = 1;
    constexpr float kFadeSeconds = 0.1f;
    if (touchPoints.empty()) {
        return;
    }
    const Ref<ui::Image> hand = Finger->GetInChildren<ui::Image>(IncludeInactive::Yes);
    // The starting point is copied, since touchPoints is cleared when the page goes while the
    // callback belongs to a looping sequence.
    const Callback<> rewind(this, [this, hand, from = touchPoints[0]] {
        Finger->SetLocalPosition({from, kPointerDepth});
        hand->Color = Color::White();
    });
    Finger->SetActive(true);
    // With a single point this call alone places the finger, and it stays there.
    rewind();
    if (touchPoints.size() >= 2) {
        Finger_Seq =
            Sequence(Finger)
                .AppendCallback(rewind)
                .Append(Tween::LocalMove(Finger, {touchPoints[1], kPointerDepth}, kStrokeSeconds).Ease(Ease::OutSine))
                .Insert(kStrokeSeconds, Tween::Fade(*hand, 0, kFadeSeconds))
                .Loops(Tween::kForever);
    }
}

void TutorialViewModel::ShowButtons() {
    if (IsLastPage()) {
        ShowButton(*Btn_Next, kTextDone);
        Btn_Skip->SetActive(false);
        ButtonContainer->Reposition();
        return;
    }
    ShowButton(*Btn_Next, kTextNext);
    // ShowButton has just turned the button on; a page with something to touch must be left by
    // doing that, or by skipping.
    Btn_Next->SetActive(touchPoints.empty());
    ShowSkipButton();
}

void TutorialViewModel::ShowSkipButton() const {
    ShowButton(*Btn_Skip, kTextSkip);
    ButtonContainer->Reposition();
}

} // namespace palq
