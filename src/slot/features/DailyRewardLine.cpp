/*
 * Dresses one row of the daily popup by comparing its day with the due one.
 */
#include "slot/features/DailyRewardLine.hpp"

namespace palq::slot {
namespace {

constexpr const char* kCurrentDayText = "GET!!!";

void Show(const auto& part, bool shown) {
    if (part) {
        part->Object().SetActive(shown);
    }
}

} // namespace

void DailyRewardLine::SetData(const GameReward&, int day, int rewardDay) {
    // With day 2 due, days 0 and 1 show as received, day 2 gets the highlight and the button, and
    // later days get neither.
    Show(rewardReceivedImage, day < rewardDay);
    Show(currentRewardImage, day == rewardDay);
    Show(getButton, day == rewardDay);
    if (day == rewardDay && dayText) {
        // The button takes the day's place.
        dayText->Text = kCurrentDayText;
        dayText->SetEnabled(false);
    }
    SetOpacity(day < rewardDay);
}

void DailyRewardLine::SetOpacity(bool received) const {
    // The percentage becomes an alpha, 50 giving 0.5, and replaces whatever alpha the parts had.
    const float alpha = received ? static_cast<float>(opacityReceived) / 100 : 1;
    for (const Ref<ui::Image>& image : Object().GetAllInChildren<ui::Image>(IncludeInactive::Yes)) {
        image->Color.a = alpha;
    }
    for (const Ref<ui::Label>& label : Object().GetAllInChildren<ui::Label>(IncludeInactive::Yes)) {
        label->Color.a = alpha;
    }
}

} // namespace palq::slot
