/*
 * Counts the lines that a lobby visit adds to the info log to see when an interstitial is asked
 * for, and drives the lobby menu against a live wallet. Both tests spawn their objects through the
 * engine fixture and step a frame after spawning.
 */
#include "slot/lobby/LobbyController.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "support/EngineTest.hpp"
#include "toolkit/ads/AdsControl.hpp"

namespace palq::slot {
namespace {

using Lobby = EngineTest;

TEST_F(Lobby, AsksForAnInterstitialOnEveryThirdVisitOfARun) {
    const LogReader requests{LogLevel::Info};
    Spawn<toolkit::AdsControl>();
    std::vector<int> asked;
    for (int visit = 1; visit <= 9; ++visit) {
        const auto before = requests.Lines().size();
        SceneObject& lobby = Spawn<LobbyController>().Object();
        Step();
        // A visit counts as asking if the info log grew during its step.
        if (requests.Lines().size() > before) {
            asked.push_back(visit);
        }
        lobby.Destroy();
        Step();
    }
    EXPECT_THAT(asked, testing::ElementsAre(3, 6, 9));

    // The nine visits do not carry over a restart: the next lobby counts as 1.
    Restart();
    Spawn<LobbyController>();
    Step();
    EXPECT_EQ(LobbyController::LoadsCounter(), 1);
}

TEST_F(Lobby, TheMenuMakesANewPlayerAndSwitchesItsButtons) {
    auto& wallet = Spawn<SlotPlayer>([](SlotPlayer& made) { made.saveData = true; });
    auto& menu = Spawn<LobbyMenuController>();
    const auto& reset = menu.Object().AddChild("Reset").Add<ui::Button>();
    Step();
    // Moves coins and progress first, so that 500 and 0 show a reset.
    wallet.SetCoinsCount(20);
    wallet.AddLevelProgress(250);
    menu.ResetPlayer();
    EXPECT_EQ(wallet.Coins(), 500);
    EXPECT_EQ(wallet.Level(), 0);
    EXPECT_EQ(wallet.LevelProgress(), 0);

    menu.SetControlActivity(false);
    EXPECT_FALSE(reset.IsInteractable());
}

} // namespace
} // namespace palq::slot
