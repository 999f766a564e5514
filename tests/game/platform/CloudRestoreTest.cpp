/*
 * Saves a player to the cloud, wipes the game, loads the save and restarts, comparing what the
 * screens show along the way. Progress flattens that into one text, with "-" for a missing key, so
 * a single comparison covers wallet, items and stages.
 */
#include <gmock/gmock.h>

#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "playtest/TestApp.hpp"

namespace palq {
namespace {

/// What the screens show of the player: the wallet, the items, and the stars on the map.
std::string Progress(const TestApp& app) {
    const Json state = app.State();
    std::string text;
    for (const char* key : {"gold", "stars", "currentLevel", "powerItems", "boosters", "stages"}) {
        text += fmt::format("{} {}\n", key, state.Find(key) ? state.Find(key)->Dump() : "-");
    }
    return text;
}

void Transfer(TestApp& app, GpgManager::SaveGameType type) {
    GpgManager::Instance->ManuallyOpenSavedGame("Palq", type, false);
    app.Wait(3);
}

TEST(CloudRestore, GivesAWipedPlayerBackWhatTheScreensShowedAndKeepsIt) {
    // With the automatic start on, the wiped player could be put into the first level instead of
    // staying on the map.
    TestApp app({.prepare = [] { PerRun<SettingsAssets>().Game->PlayFirstOptions.AutoStartFirstLevel = false; }});
    app.WaitUntilLoaded();
    GameModel::Instance->SetGold(1234);
    GameModel::Instance->SetStar(5);
    PlayerPrefsModel::SetInt("MyPowerItem_1", 7);
    PlayerPrefsModel::SetInt("MyBoostItem_2", 4);
    app.RestartAtLevel(5, 2);
    Transfer(app, GpgManager::SaveGameType::Save);
    const std::string saved = Progress(app);
    // Two texts that both lack the progress would also be equal, so the saved one must first prove
    // to hold it.
    ASSERT_THAT(saved, testing::AllOf(testing::HasSubstr("gold 1234"), testing::HasSubstr("\"stars\":2")));

    app.Wipe();
    app.WaitUntilLoaded();
    app.Wait(3);
    ASSERT_EQ(app.Gold(), 0);
    Transfer(app, GpgManager::SaveGameType::Load);
    EXPECT_EQ(Progress(app), saved);

    // A restart shows that the loaded progress was stored and not merely held in memory.
    app.Restart();
    app.WaitUntilLoaded();
    app.Wait(3);
    EXPECT_EQ(Progress(app), saved);
}

} // namespace
} // namespace palq
