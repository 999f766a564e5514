/*
 * Tests the player's wallet: balance, win, level and progress, the events they raise and what is
 * kept between runs. Most tests start a wallet, step the engine so that it loads, change it, and
 * compare its state with the events the fixture recorded. Tests of saved data restart the engine
 * on one temporary folder, so that each new wallet reads what the last one wrote. The amounts
 * build on a default balance of 500 coins.
 */
#include <climits>
#include <limits>

#include "engine/storage/Preferences.hpp"
#include "slot/player/CoinCap.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;

// Starts wallets and records their events. The lists outlive a Restart, so a test that starts
// several wallets has to clear a list before comparing it whole.
class Wallet : public EngineTest {
protected:
    SlotPlayer& Start(bool saveData) {
        // The handlers are added while the wallet is being made, so that its load event, which the
        // tests find after the next Step, is not missed. Coins and levels can be relied on only
        // after that Step.
        return Spawn<SlotPlayer>([&](SlotPlayer& made) {
            made.saveData = saveData;
            made.LoadCoinsEvent.Add(Unowned{[this](std::int64_t coins) { loaded.push_back(coins); }});
            made.ChangeCoinsEvent.Add(Unowned{[this](std::int64_t coins) { changed.push_back(coins); }});
            made.ChangeLevelEvent.Add(
                Unowned{[this](int level, std::int64_t reward, bool) { levels.emplace_back(level, reward); }});
        });
    }

    std::vector<std::int64_t> loaded;
    std::vector<std::int64_t> changed;
    std::vector<std::pair<int, std::int64_t>> levels;
};

TEST_F(Wallet, ANewPlayerHasTheDefaultsAndNothingIsWrittenUntilAChange) {
    for (const bool saveData : {true, false}) {
        SCOPED_TRACE(saveData);
        Restart();
        loaded.clear();
        SlotPlayer& wallet = Start(saveData);
        Step();
        EXPECT_EQ(wallet.Coins(), 500);
        // A wallet that saves starts at level 0, one that does not at level 1.
        EXPECT_EQ(wallet.Level(), saveData ? 0 : 1);
        EXPECT_EQ(wallet.LevelProgress(), 0);
        EXPECT_THAT(loaded, ElementsAre(500));
        // Loading the defaults must not write them. Only the change below creates the key, and
        // only for a wallet that saves.
        EXPECT_FALSE(Preferences::HasKey("vt_slot_coins"));
        wallet.AddCoins(-10);
        EXPECT_EQ(Preferences::HasKey("vt_slot_coins"), saveData);
    }
}

TEST_F(Wallet, KeepsItsBalanceAcrossRunsAndReadsBadTextAsTheDefault) {
    const TempFolder folder;
    Restart({.dataDir = folder.Path()});
    Start(true);
    Step();
    SlotPlayer::Instance->AddCoins(250);
    SlotPlayer::Instance->AddLevelProgress(30);
    Step();
    Restart({.dataDir = folder.Path()});
    Start(true);
    Step();
    EXPECT_EQ(SlotPlayer::Instance->Coins(), 750);
    EXPECT_EQ(SlotPlayer::Instance->LevelProgress(), 30);
    // Text that is no number is read as the default of 500, not as 0, and does not stop the wallet
    // from loading.
    Preferences::SetString("vt_slot_coins", "lots");
    Step();
    Restart({.dataDir = folder.Path()});
    Start(true);
    Step();
    EXPECT_EQ(SlotPlayer::Instance->Coins(), 500);
}

TEST_F(Wallet, CoinsThatARunLeftInPlayGoBackIntoTheBalanceOnce) {
    const TempFolder folder;
    const auto run = [&](const std::function<void(SlotPlayer&)>& act) {
        Restart({.dataDir = folder.Path()});
        SlotPlayer& wallet = Start(true);
        Step();
        // Taken before the act, so each run returns what the previous one left behind.
        const std::int64_t loaded = wallet.Coins();
        act(wallet);
        Step();
        return loaded;
    };
    run([](SlotPlayer& wallet) { wallet.ChargeBet(100); });
    // The bet of a spin that was still turning comes back.
    EXPECT_EQ(run([](SlotPlayer& wallet) {
                  // The bet leaves 400 coins. Once the win of 300 is owed, the bet is no longer
                  // due back; 120 paid makes 520, and the 180 still owed make 700 at the next
                  // start. Returning the bet as well would give 800.
                  wallet.ChargeBet(100);
                  wallet.OweWin(300);
                  wallet.PayWin(120);
              }),
              500);
    // So does the part of a win that was not paid, and nothing more after that.
    EXPECT_EQ(run([](SlotPlayer&) {}), 500 - 100 + 300);
    // The coins in play were settled by the start before, so another start must not add them
    // again.
    EXPECT_EQ(run([](SlotPlayer&) {}), 500 - 100 + 300);
    EXPECT_FALSE(Preferences::HasKey("vt_slot_coins_in_play"));
}

TEST_F(Wallet, LevelProgressThatARunLeftOwedGoesToTheLevelOnce) {
    const TempFolder folder;
    const auto run = [&](const std::function<void(SlotPlayer&)>& act) {
        Restart({.dataDir = folder.Path()});
        SlotPlayer& wallet = Start(true);
        Step();
        const std::pair loaded{wallet.Level(), wallet.LevelProgress()};
        act(wallet);
        Step();
        return loaded;
    };
    run([](SlotPlayer& wallet) {
        wallet.SetLevelProgress(90);
        wallet.OweLevelProgress(40);
    });
    // Over a hundred, it is a level and the rest is dropped, as when the show adds it; a second start adds nothing.
    EXPECT_EQ(run([](SlotPlayer&) {}), std::pair(1, 0.0f));
    // The 30 are owed and paid in this run, while the 20 stay owed. The next start adds just
    // those, for a progress of 50.
    EXPECT_EQ(run([](SlotPlayer& wallet) {
                  wallet.OweLevelProgress(30);
                  wallet.PayLevelProgress();
                  wallet.OweLevelProgress(20);
              }),
              std::pair(1, 0.0f));
    EXPECT_EQ(run([](SlotPlayer&) {}), std::pair(1, 50.0f));
    EXPECT_EQ(run([](SlotPlayer&) {}), std::pair(1, 50.0f));
    EXPECT_FALSE(Preferences::HasKey("vt_slot_level_progress_in_play"));
}

TEST_F(Wallet, NeverGoesBelowZeroAndAnnouncesOnlyChanges) {
    SlotPlayer& wallet = Start(true);
    Step();
    EXPECT_TRUE(wallet.HasMoneyForBet(500));
    EXPECT_FALSE(wallet.HasMoneyForBet(501));
    // Setting the balance it already has raises no event. Taking 600 from 500 stops at 0, and the
    // win of 40 is announced only when TakeWin moves it into the balance, hence 0 and 40.
    wallet.SetCoinsCount(500);
    wallet.AddCoins(-600);
    wallet.AddWinCoins(40);
    wallet.TakeWin();
    EXPECT_THAT(changed, ElementsAre(0, 40));
    EXPECT_EQ(wallet.WinCoins(), 0);
}

TEST_F(Wallet, StaysWithinItsCapWhateverIsAddedAndLoadsALargerBalanceAsTheCap) {
    constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();
    // The largest 64-bit number is valid text, so it loads as the cap and not as the default.
    Preferences::SetString("vt_slot_coins", fmt::to_string(kLongest));
    SlotPlayer& wallet = Start(true);
    Step();
    EXPECT_EQ(wallet.Coins(), kMostCoins);
    wallet.AddCoins(-kMostCoins);
    wallet.AddCoins(kLongest);
    wallet.AddWinCoins(kLongest);
    // A plain sum of these two additions would overflow 64 bits; the win has to stop at the cap
    // instead.
    wallet.AddWinCoins(kLongest);
    EXPECT_EQ(wallet.WinCoins(), kMostCoins);
    // The balance is already at its cap, so taking the win changes nothing and raises no event.
    // That is why the list below has three entries.
    wallet.TakeWin();
    wallet.AddCoins(std::numeric_limits<std::int64_t>::min());
    EXPECT_THAT(changed, ElementsAre(0, kMostCoins, 0));

    // So do the level and the reward that a level-up carries, whatever the progress.
    wallet.AddLevelProgress(1e30f);
    // The progress above has already brought the level to INT_MAX, so this adds no level and no
    // second event. At 3000 coins a level the reward would pass the cap, so it is cut to it.
    wallet.AddLevel(INT_MAX);
    EXPECT_EQ(wallet.Level(), INT_MAX);
    EXPECT_EQ(wallet.LevelProgress(), 0);
    EXPECT_THAT(levels, ElementsAre(std::pair(INT_MAX, kMostCoins)));
}

TEST_F(Wallet, ProgressBecomesWholeLevelsAndDropsTheRest) {
    struct Case {
        float start;
        float added;
        int levels;
        float progress;
    };
    // 40 and 250 make 290, which is two levels with the remaining 90 dropped. A loss below zero
    // stops at 0: 10 less 30 leaves no negative progress.
    for (const auto& [start, added, levelsGained, progress] :
         {Case{40, 250, 2, 0}, Case{0, 100, 1, 0}, Case{10, -30, 0, 0}, Case{10, 30.5f, 0, 40.5f}}) {
        SCOPED_TRACE(added);
        Restart();
        levels.clear();
        SlotPlayer& wallet = Start(true);
        Step();
        wallet.SetLevelProgress(start);
        wallet.AddLevelProgress(added);
        EXPECT_EQ(wallet.Level(), levelsGained);
        EXPECT_EQ(wallet.LevelProgress(), progress);
        if (levelsGained > 0) {
            // Several levels at once raise a single event, with the rewards summed: two levels
            // bring 6000 coins.
            EXPECT_THAT(levels, ElementsAre(std::pair(levelsGained, 3000 * levelsGained)));
        }
    }
}

TEST_F(Wallet, TheLevelEventComesBeforeTheProgressFalls) {
    SlotPlayer& wallet = Start(true);
    Step();
    wallet.SetLevelProgress(60);
    std::vector<std::string> heard;
    // A listener of the level event still reads the old progress of 60, not 110 and not 0; the
    // fall to 0 is announced afterwards.
    wallet.ChangeLevelEvent.Add(
        Unowned{[&](int, std::int64_t, bool) { heard.push_back(fmt::format("level at {}", wallet.LevelProgress())); }});
    wallet.ChangeLevelProgressEvent.Add(Unowned{[&](float progress) { heard.push_back(fmt::format("{}", progress)); }});
    wallet.AddLevelProgress(50);
    EXPECT_THAT(heard, ElementsAre("level at 60", "0"));
}

TEST_F(Wallet, PaysTheLoginBonusOnceUntilReset) {
    SlotPlayer& wallet = Start(true);
    Step();
    wallet.AddFbCoins();
    wallet.AddFbCoins();
    EXPECT_EQ(wallet.Coins(), 600);
    wallet.SetLevel(2);
    // The reset restores the 500 coins, announces level 0 with no reward, and lets the bonus of
    // 100 be paid once more.
    wallet.SetDefaultData();
    EXPECT_EQ(wallet.Coins(), 500);
    EXPECT_EQ(levels.back(), std::pair(0, std::int64_t{0}));
    wallet.AddFbCoins();
    EXPECT_EQ(wallet.Coins(), 600);
}

TEST_F(Wallet, ASecondWalletGivesWay) {
    SlotPlayer& first = Start(true);
    Start(true);
    Step();
    // The instance stays with the wallet that came first, even after the second has had its step.
    EXPECT_EQ(SlotPlayer::Instance.Get(), &first);
}

} // namespace
} // namespace palq::slot
