/*
 * Builds the contents of two popups, a notice and a review request, each in its own slot of the
 * scene. In both, the popup's component is added first, since the frame and the buttons bind their
 * clicks to its methods, and the animation is attached last, once the body is filled. After both
 * are built, the Play Games object gets a function through which it can show a notice.
 */
#include "scenes/popups/NoticeScene.hpp"

#include "game/core/settings/SettingsAssets.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "game/screens/popups/PopupSlot.hpp"
#include "game/screens/popups/ReviewPopup.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextOk = 10;
constexpr int kTextReviewTitle = 930021;
constexpr int kTextReviewRequest = 930022;
constexpr int kTextHappy = 930023;
constexpr int kTextUnhappy = 930024;

// Leaves the wording to a component on the label's own object, which knows the text by its index.
void Localize(ui::Label& label, int textIndex) {
    label.Object().Add<TextLocalization>(textIndex);
}

void BuildNotice(SceneObject& popup) {
    auto& notice = popup.Add<NoticePopup>();
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 500}, {&notice, &NoticePopup::ExitClick});
    notice.title_txt = frame.title;
    notice.notice_txt = AddLabel(frame.body, "", OnCream(34), {0, 24}, {450, 190});
    Localize(AddPillButton(frame.body, "Ok", Hue::Green, "", {0, -140}, {&notice, &NoticePopup::ButtonClick}).label,
             kTextOk);
    AnimateAsParent(popup, frame.body);
}

void BuildReview(SceneObject& popup) {
    constexpr Vec2 kAnswerSize{228, 96};
    auto& review = popup.Add<ReviewPopup>();
    review.GameSettings = PerRun<SettingsAssets>().Game;
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 740}, {&review, &ReviewPopup::BackButtonClick});
    Localize(frame.title, kTextReviewTitle);
    AddIcon(frame.body, "mascot-happy", {0, 150}, 220);
    // The stars are plain pictures without a click, so the answer comes only from the two buttons
    // below. At 76 wide and 70 apart they overlap slightly.
    for (const float x : {-140.0f, -70.0f, 0.0f, 70.0f, 140.0f}) {
        AddIcon(frame.body, "item-star", {x, 5}, 76);
    }
    Localize(AddLabel(frame.body, "", OnCream(), {0, -115}, {450, 140}), kTextReviewRequest);

    SceneObject& answers = AddGrid(frame.body, "Answers", {0, -255}, kAnswerSize + 8.0f).Object();
    // The return type is spelled out because a deduced one would drop the reference and return the
    // object by value.
    const auto addAnswer = [&](const char* name, Hue hue, int text, Callback<> onClick) -> SceneObject& {
        const PillButton answer = AddPillButton(answers, name, hue, "", {}, std::move(onClick), kAnswerSize);
        Localize(answer.label, text);
        return answer.button.Object();
    };
    review.UnhappyButton = addAnswer("Unhappy", Hue::Orange, kTextUnhappy, {&review, &ReviewPopup::SelectUnHappy});
    review.HappyButton = addAnswer("Happy", Hue::Green, kTextHappy, {&review, &ReviewPopup::SelectHappy});
    AnimateAsParent(popup, frame.body);
}

} // namespace

void BuildNotices(const GameScene& scene) {
    BuildNotice(scene.Popup(PopupSlot::kNotice));
    BuildReview(scene.Popup(PopupSlot::kReview));
    // Set after BuildNotice, so the notice popup already exists when the function can first be
    // called this way.
    PerRun<PlatformAssets>().PlayGames->Game.ShowNotice = &ShowNotice;
}

} // namespace palq
