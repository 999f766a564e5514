/*
 * Checks the star box gauges in popup and lobby, and the doubling of the daily reward by an ad.
 * Both gauges follow the same two variables, so the test sets those and reads the widgets.
 */
#include "engine/scene/Scenes.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/popups/DailyRewardPopup.hpp"
#include "game/screens/popups/StarBoxPopup.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

using RewardPopupsTest = LobbyTest;

TEST_F(RewardPopupsTest, TheStarGaugesAreCappedAndFullWhileNothingIsRequired) {
    StartAt(5);
    const auto view = Scenes::Find<StarBoxPopup>();
    const LobbyFrameView& lobby = *LobbyFrameView::instance;
    struct Case {
        int stars, required, width;
        float fill;
    };
    // The full width is 339, and fractions are cut off: 5 of 10 gives 169.5 and so 169. Beyond the
    // goal the share stays at 1, and a goal of 0 counts as reached.
    for (const auto [stars, required, width, fill] :
         {Case{5, 10, 169, 0.5f}, {7, 10, 237, 0.7f}, {15, 10, 339, 1}, {0, 0, 339, 1}, {3, 0, 339, 1}}) {
        SCOPED_TRACE(fmt::format("{} of {}", stars, required));
        view->Star->SetValue(stars);
        view->RequireStar->SetValue(required);
        EXPECT_EQ(view->StarGauge->Size.x, static_cast<float>(width));
        EXPECT_FLOAT_EQ(lobby.StarGauge->FillAmount, fill);
        EXPECT_EQ(lobby.AbleToStarBoxCompleteEffect->IsActive(), stars >= required);
    }
}

TEST_F(RewardPopupsTest, AnAdDoublesTheDailyRewardOnce) {
    StartAt(5);
    // Replaced before the popup opens. The rows differ, so 200 proves that the first one was paid
    // twice.
    TableDatabaseSystem::Instance().m_DailyReward = {{.reward = 100}, {.reward = 7}};
    PopupViewModel::INSTANCE().Open(PopupSlot::kDailyReward);
    app.Tap("Double");
    app.Tap("AdFinish");
    app.Wait(1);
    const auto daily = PopupViewModel::INSTANCE().Popup<DailyRewardPopup>(PopupSlot::kDailyReward);
    EXPECT_EQ(daily->DailyRewardCount, 200);
    EXPECT_FALSE(daily->AdsRewardButton->IsActive());
}

} // namespace
} // namespace palq
