#pragma once

#include <string>

#include "engine/ui/Label.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// Tells the player one thing. Its button may have an action.
class NoticePopup : public BasePopup {
public:
    Ref<ui::Label> notice_txt;
    Ref<ui::Label> title_txt;

    /// Called before its slot is opened.
    void notice_setting(std::string notice, Callback<> action = {});
    void Init() override;
    /// Runs the action once the popup has gone, so that the action may open another notice.
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

private:
    Callback<> button_action;
};

/// Opens the notice on a text of the table, without an action.
void ShowNotice(int textIndex);
/// Shows a rewarded ad at that placement, or, when none is ready, the notice that says so.
void ShowRewardedAd(const std::string& location, const AdSystem::AdAction& onRewarded);

} // namespace palq
