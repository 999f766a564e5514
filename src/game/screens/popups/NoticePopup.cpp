/*
 * Shows a short message with an optional action, and gives other screens two helpers that use it.
 * The text is set before opening, since Init fills in only the title.
 */
#include "game/screens/popups/NoticePopup.hpp"

#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {

// Replaces text and action together, so nothing of an earlier notice remains.
void NoticePopup::notice_setting(std::string notice, Callback<> action) {
    notice_txt->Text = std::move(notice);
    button_action = std::move(action);
}

void NoticePopup::Init() {
    constexpr int kTextTitle = 190;
    title_txt->Text = LocalizedText(kTextTitle);
}

void NoticePopup::ButtonClick() {
    // The action runs once the popup has closed. Leaving through ExitClick alone does not add it.
    Object().Get<ParentPopupController>()->OnClose.Add(button_action);
    ExitClick();
}

void NoticePopup::ExitClick() {
    Object().Get<ParentPopupController>()->ComeBackGame();
}

void ShowNotice(int textIndex) {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    popups.Popup<NoticePopup>(PopupSlot::kNotice)->notice_setting(LocalizedText(textIndex));
    popups.Open(PopupSlot::kNotice);
}

// Without a ready ad, onRewarded is not used and the player gets a notice instead.
void ShowRewardedAd(const std::string& location, const AdSystem::AdAction& onRewarded) {
    constexpr int kTextNoAdReady = 199;
    if (AdSystem::Instance->IsReady(AdSystem::AdType::Reward)) {
        AdSystem::Instance->Show(AdSystem::AdType::Reward, location, onRewarded);
    } else {
        ShowNotice(kTextNoAdReady);
    }
}

} // namespace palq
