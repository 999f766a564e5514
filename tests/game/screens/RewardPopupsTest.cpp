#include "engine/scene/Scenes.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/screens/popups/DailyRewardPopup.hpp"
#include "game/screens/popups/StarBoxPopup.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

using RewardPopupsTest = LobbyTest;

TEST_F(RewardPopupsTest, StarGaugeIsCappedAndEmptyWhileNothingIsRequired) {
    StartAt(5);
    const auto view = Scenes::Find<StarBoxPopup>();
    for (const auto [stars, required, width] : {std::array{5, 10, 169}, {15, 10, 339}, {0, 0, 0}, {3, 0, 0}}) {
        view->Star->SetValue(stars);
        view->RequireStar->SetValue(required);
        EXPECT_EQ(view->StarGauge->Size.x, static_cast<float>(width));
    }
}

TEST_F(RewardPopupsTest, AnAdDoublesTheDailyRewardOnce) {
    StartAt(5);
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
