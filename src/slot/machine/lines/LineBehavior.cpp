/*
 * Runs one pay line through setup, selection and the show of a win, and converts its ray casters
 * to and from text. InitStart must come first, as it stores the controllers, makes the line's
 * renderer and connects the button. A button click goes to the LinesController, and the resulting
 * change comes back through Select and DeSelect, which tell the listeners of ChangeSelectionEvent.
 * The win show reads the stored win: LineWinPlay starts it, and either EndWinPlay or LineWinCancel
 * takes its effects away.
 */
#include "slot/machine/lines/LineBehavior.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/lines/LineButtonBehavior.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "slot/machine/show/SlotLineRenderer.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::slot {

using toolkit::SimpleTween;

// Meant to run once for a line, since each run adds the button handlers again and makes another
// renderer. The template and the button are both optional; the other methods test for the renderer
// before they use it.
void LineBehavior::InitStart(Ref<SlotController> slotController, Ref<LinesController> lines,
                             const Template& lineRendererTemplate) {
    linesController = std::move(lines);
    slot = std::move(slotController);
    if (lineRendererTemplate) {
        SceneObject& made = lineRendererTemplate.Instantiate(Object());
        made.SetLocalScale(1);
        made.SetLocalPosition({});
        sLR = made.Get<SlotLineRenderer>();
        if (sLR) {
            sLR->Create(linesController, this);
        }
    }
    win.reset();
    lineButton = Object().GetInChildren<LineButtonBehavior>();
    if (lineButton) {
        // The two subscriptions run in opposite directions: presses go from the button to the
        // line, and selection changes go back so that the button can swap its sprite. OnDestroy
        // must remove both.
        lineButton->PointerDownEvent.Add({this, &LineBehavior::ButtonClickHandler});
        ChangeSelectionEvent.Add({lineButton, &LineButtonBehavior::Refresh});
    }
}

void LineBehavior::OnDestroy() {
    if (lineButton) {
        lineButton->PointerDownEvent.Remove({this, &LineBehavior::ButtonClickHandler});
        ChangeSelectionEvent.Remove({lineButton, &LineButtonBehavior::Refresh});
    }
}

void LineBehavior::ButtonClickHandler() {
    if (linesController) {
        linesController->LineButton_Click(this);
    }
}

void LineBehavior::Select(bool burn, float burnDelay) {
    // The state is set before the event is raised, so a listener that asks IsSelected gets the new
    // value.
    isSelected = true;
    LineBurn(burn, burnDelay, {});
    ChangeSelectionEvent(true);
}

void LineBehavior::DeSelect() {
    isSelected = false;
    LineBurn(false, 0, {});
    ChangeSelectionEvent(false);
}

// The renderer takes over the callback when there is one; without it the callback is called here
// at once, so that a caller waiting for the burn still goes on.
void LineBehavior::LineBurn(bool burn, float burnDelay, Callback<> completeCallBack) {
    if (sLR) {
        sLR->LineBurn(burn, burnDelay, std::move(completeCallBack));
    } else {
        completeCallBack();
    }
}

void LineBehavior::SetLineVisible(bool visible) {
    if (sLR) {
        sLR->SetLineVisible(visible);
    }
}

void LineBehavior::LineFlashing(bool flashing) {
    if (sLR) {
        sLR->LineFlashing(flashing);
    }
    // A win of free spins alone shows no text, because the pay must be above 0. Any call with
    // flashing false hides a text made earlier.
    const bool shows = linesController && flashing && win && linesController->winTextTemplate &&
                       linesController->showWinText && win->Pay() > 0;
    if (shows) {
        ShowWinText(win->Pay());
    } else if (winText) {
        winText->Object().SetActive(false);
    }
}

// The text object is made at the first paying win and then reused; later calls only switch it on
// and replace its number. LineFlashing has already checked the controller and its template, which
// are used here without a test.
void LineBehavior::ShowWinText(int pay) {
    if (!winText && !rayCasters.empty()) {
        const std::size_t count = rayCasters.size();
        // A missing ray caster counts as lying at the line's own position.
        const auto placeOf = [this](std::size_t index) {
            return rayCasters.at(index) ? rayCasters.at(index)->Object().Position() : Object().Position();
        };
        // An odd count takes the middle caster, an even one the midpoint of the middle two: 5
        // casters use index 2, 4 casters the mean of indexes 1 and 2.
        const Vec3 middle = count % 2 == 1 ? placeOf(count / 2) : (placeOf(count / 2 - 1) + placeOf(count / 2)) / 2.0f;
        SceneObject& made = linesController->winTextTemplate.Instantiate(middle, glm::identity<Quat>(), Object());
        made.SetLocalScale(1);
        winText = made.Get<TextRenderer>();
    }
    if (winText) {
        winText->Object().SetActive(true);
        winText->Text = fmt::format("{}", pay);
    }
}

void LineBehavior::ShowWinSymbolsParticles(bool activate) {
    if (!win) {
        return;
    }
    // Without a slot controller the symbols are given an empty template.
    const Template particles = slot ? slot->particlesStars : Template();
    for (const Ref<SlotSymbol>& symbol : win->Symbols()) {
        if (symbol) {
            symbol->ShowParticles(activate, particles);
        }
    }
}

void LineBehavior::LineWinPlay(std::string tag, float playTime,
                               Callback<const std::optional<WinData>&> comleteCallBack) {
    isWinTweenComplete = false;
    // A win can hold no symbols when all places of its pay line take any symbol. There is nothing
    // to show then, so the callback comes at once, without a win.
    if (!win || win->Symbols().empty()) {
        comleteCallBack(std::nullopt);
        return;
    }
    for (const Ref<SlotSymbol>& symbol : win->Symbols()) {
        if (symbol) {
            symbol->ShowWinTemplate(tag);
        }
    }
    // The tween from 0 to 1 serves purely as a timer. It belongs to the line's object, which is
    // how LineWinCancel finds it, and the lambda owns the callback until the time is up.
    SimpleTween::Value(Object(), 0, 1, playTime).AddCompleteCallBack({this, [this, done = std::move(comleteCallBack)] {
                                                                          EndWinPlay(done);
                                                                      }});
}

// The effects are removed before the callback, so a show that the callback starts does not lose
// its own effects. The win may have been reset during the wait; the callback then gets an empty
// value.
void LineBehavior::EndWinPlay(const Callback<const std::optional<WinData>&>& comleteCallBack) {
    isWinTweenComplete = true;
    if (win) {
        for (const Ref<SlotSymbol>& symbol : win->Symbols()) {
            if (symbol) {
                symbol->DestroyWinObject();
            }
        }
    }
    comleteCallBack(win);
}

void LineBehavior::LineWinCancel() {
    // The wait of a show that is cancelled must not call back later, when the win may have been cleared.
    SimpleTween::Cancel(Object(), false);
    if (!win) {
        return;
    }
    for (const Ref<SlotSymbol>& symbol : win->Symbols()) {
        if (symbol) {
            symbol->DestroyWinObject();
        }
    }
}

// Prefers the controller's list; a line that stands under no controller falls back to the reels
// found by a scene search.
std::vector<Ref<SlotGroupBehavior>> LineBehavior::Reels() const {
    const Ref<SlotController> above = Object().GetInParents<SlotController>();
    return above ? above->slotGroupsBeh : Scenes::FindAll<SlotGroupBehavior>();
}

std::string LineBehavior::RaycastersIndexesToString() const {
    const Ref<SlotController> above = Object().GetInParents<SlotController>();
    if (!above || above->slotGroupsBeh.empty()) {
        return "";
    }
    std::string text;
    // Writes each caster's index on the reel of the same position, followed by a semicolon:
    // indexes 1, 0 and 2 on three reels give "1;0;2;". A missing caster, or one beyond the last
    // reel, is written as -1.
    for (std::size_t index = 0; index < rayCasters.size(); ++index) {
        const bool known = rayCasters[index] && index < above->slotGroupsBeh.size();
        text += fmt::format("{};", known ? above->slotGroupsBeh[index]->GetRaycasterIndex(rayCasters[index]) : -1);
    }
    return text;
}

void LineBehavior::SetRaycastersFromString() {
    const auto refuse = [this] { Log::Info("setRaycastersString: {} - not falid", setRaycastersString); };
    if (setRaycastersString.empty()) {
        refuse();
        return;
    }
    // Pieces that are empty or not numbers are dropped, so the last semicolon of "1;0;2;" adds
    // nothing. "1;x;2" yields two indexes, which the count check below refuses on three reels.
    std::vector<int> indexes;
    for (const std::string& piece : Split(setRaycastersString, ';')) {
        if (const std::optional<int> parsed = ParseInt(piece); !piece.empty() && parsed) {
            indexes.push_back(*parsed);
        }
    }
    Log::Info("indexes count from string : {}", indexes.size());
    const std::vector<Ref<SlotGroupBehavior>> reels = Reels();
    Log::Info("slot groups count: {}", reels.size());
    if (indexes.size() != reels.size()) {
        refuse();
        return;
    }
    // Built apart and moved in only at the end, so that a bad index leaves the current ray casters
    // as they were. The -1 that RaycastersIndexesToString writes for a missing caster is refused
    // here too.
    std::vector<Ref<RayCaster>> chosen;
    for (std::size_t reel = 0; reel < reels.size(); ++reel) {
        const int index = indexes[reel];
        if (index < 0 || index >= std::ssize(reels[reel]->rayCasters)) {
            Log::Info("not falid index : {}", index);
            return;
        }
        chosen.push_back(reels[reel]->rayCasters.at(index));
    }
    rayCasters = std::move(chosen);
}

} // namespace palq::slot
