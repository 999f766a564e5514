/*
 * Tests which machines the loader accepts, and the message with which it refuses the others. Most
 * tests parse the fixture's text, replace members, write it back to text and read that, so just
 * the replaced parts can be the cause of a refusal. Limits are tried from both sides where a value
 * is the last to be accepted or the first to be refused, and the bonus amounts are checked at the
 * largest bet.
 */
#include <climits>
#include <limits>

#include "slot/data/MachineFixture.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/player/CoinCap.hpp"

namespace palq::slot {
namespace {

using testing::HasSubstr;

// Returns the loader's message for the fixture with one member replaced, or "loaded" if it is
// accepted. The member is replaced whole, so fields of the fixture that the new value leaves out
// are not kept.
std::string FaultOf(const std::string& member, const std::string& value) {
    Json json = Json::Parse(FixtureJson());
    // The value is parsed as JSON, so a string needs its own quotes, as in "\"three\"".
    json[member] = Json::Parse(value);
    try {
        MachineLoader::Read(json.Dump(), "fixture");
    } catch (const MachineDataError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(MachineLoader, ReadsEveryRecordOfAMachine) {
    const MachineData machine = Fixture();
    EXPECT_EQ(machine.slotIcons.at(4).iconSprite, "scatter");
    EXPECT_FALSE(machine.slotIcons.at(4).useWildSubstitute);
    EXPECT_EQ(machine.reels.at(2).symbOrder.size(), 8u);
    EXPECT_EQ(machine.lines.at(2).rayCasters, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(machine.payTable.at(1).payMult, 2);
    EXPECT_EQ(machine.scatterPayTable.at(1).WinEvent, SlotEventCall::ShowChestMiniGame);
    // The fixture names no incType and no betMultiplier_2, so this and the last check cover the
    // loader's defaults.
    EXPECT_EQ(machine.jackPots.at(0).incType, JackPotIncrease::Const);
    EXPECT_TRUE(machine.useExpandingWild);
    EXPECT_TRUE(machine.hold.useHold);
    EXPECT_EQ(machine.hold.betMultiplier_2, 4);
}

TEST(MachineLoader, RefusesAMachineThatCannotBePlayedAndSaysWhy) {
    // Rows and symbols count from 0, so row 3 is already outside a window of three rows. For the
    // jackpots, growth of 8388608, or 2^23, over 2^40 spins is 2^63 coins, one more than a signed
    // 64-bit number holds even before the starting amount. A percentage is taken of the starting
    // amount, so 100 percent of 999999999999 grows by that many coins a spin.
    const struct {
        std::string member;
        std::string value;
        std::string reason;
    } cases[] = {
        {"reels", R"([{"symbOrder": [0, 1]}, {"symbOrder": []}, {"symbOrder": [0]}])", "reel 1 has an empty strip"},
        {"reels", R"([{"symbOrder": [0, 5]}, {"symbOrder": [0]}, {"symbOrder": [0]}])",
         "reel 0 names at 1 the symbol 5, which it does not have: ids run from 0 to 4"},
        {"payTable", R"([{"line": [0, 7], "pay": 1}])", "pay table row 0 names the symbol 7"},
        {"payTable", R"([{"line": [0, 0, 0, 0], "pay": 5}])", "pattern of 4 reels, longer than the machine's 3"},
        {"payTable", R"([{"line": [0, 0, 0]}])", "pay table row 0 rewards nothing"},
        {"payTable", R"([{"line": [0, 0, 0], "pay": -5}])", "negative pay"},
        {"lines", R"([{"rayCasters": [1, 3, 1]}])", "pay line 1 leaves the window on reel 1: it reads row 3 of 3"},
        {"lines", R"([{"rayCasters": [1, 1]}])", "pay line 1 reads 2 reels of 3"},
        {"lines", "[]", "it has 0 pay lines"},
        {"slotIcons", R"([{"id": 1, "iconSprite": "a"}])", "symbol 0 has the id 1"},
        {"wild_id", "9", "its wild_id is the symbol 9"},
        {"jackPots", R"([{"jpName": "Mini", "jp_symbol_id": 0, "symbolsCount": 10}])", "needs 10 symbols"},
        {"jackPots", R"([{"jpName": "Mini"}, {"jpName": "Mini"}])", "\"Mini\" is empty or taken"},
        {"scatterPayTable", R"([{"scattersCount": 3, "pay": 1, "WinEvent": "OpenTheDoor"}])", "WinEvent"},
        {"rows", "\"three\"", "rows"},
        // A window is drawn from its strips, and a spin's coins must stay exact.
        {"rows", "7", "its window of 7 rows is taller than reel 0, which has 6 symbols"},
        {"payTable", R"([{"line": [0, 0, 0], "pay": 2147483647, "payMult": 2147483647}])",
         "more than can be counted exactly"},
        // A jackpot that is never won must still count its coins after 2^40 spins.
        {"jackPots", R"([{"jpName": "Grand", "startAmount": 1000, "incValue": 8388608}])",
         "jackpot Grand starts at 1000 and grows by 8388608 coins a spin, which overflows its 64 bits"},
        {"jackPots", R"([{"jpName": "Grand", "startAmount": 999999999999, "incType": "Percent", "incValue": 100}])",
         "grows by 999999999999 coins a spin, which overflows"},
        {"jackPots", R"([{"jpName": "Grand", "startAmount": 1000000000000, "incValue": 0}])",
         "jackpot Grand starts at 1000000000000, more than the 999999999999 coins that a wallet holds"},
        // The fixture's third scatter opens the chests.
        {"bonusPrizes", R"({"chestMinHalfBets": 3, "chestMaxHalfBets": 2})", "its chests hold from 3 to 2 halves"},
        {"bonusPrizes", R"({"chestMinHalfBets": -1, "chestMaxHalfBets": 2})", "its chests hold from -1 to 2"},
        {"bonusPrizes", R"({"wheelSectorBets": [1, 2, 3, 4, 5, 6, 7, 8]})",
         "it opens the chests but puts no prize in them"},
        {"bonusPrizes", R"({"chestMaxHalfBets": 2, "wheelSectorBets": [1, 2, 3]})",
         "its bonus wheel has 3 sectors, where the wheel has 8"},
        {"bonusPrizes", R"({"chestMaxHalfBets": 2, "wheelSectorBets": [1, 2, 3, 4, 5, 6, 7, -8]})",
         "a sector of a negative prize"},
        {"scatterPayTable", R"([{"scattersCount": 3, "pay": 1, "WinEvent": "ShowFortuneWheel"}])",
         "it opens the bonus wheel but gives it no prizes"},
    };
    for (const auto& [member, value, reason] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", member, value));
        const std::string fault = FaultOf(member, value);
        // The second argument of Read opens the message, so the reader learns which machine was
        // refused.
        EXPECT_THAT(fault, HasSubstr("fixture: "));
        EXPECT_THAT(fault, HasSubstr(reason));
    }
}

TEST(MachineLoader, LoadsTheLargestJackpotGrowthThatStaysWithinItsBits) {
    // 1000 + (2^23 - 1) * 2^40 coins is below 2^63.
    EXPECT_EQ(FaultOf("jackPots", R"([{"jpName": "Grand", "startAmount": 1000, "incValue": 8388607}])"), "loaded");
}

TEST(MachineLoader, RefusesABetThatNoWalletHoldsAndPaysBonusesAtTheLargestBetItTakes) {
    Json json = Json::Parse(FixtureJson());
    json["maxLineBet"] = Json::Parse("2147483647");
    // 2147483647 coins on each of three lines, times 156, is 1005022346796. A multiplier of 155
    // would give 998579895855, which a wallet can still hold.
    json["hold"] = Json::Parse(R"({"useHold": true, "betMultiplier_3": 156})");
    try {
        MachineLoader::Read(json.Dump(), "fixture");
        FAIL() << "loaded";
    } catch (const MachineDataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("its largest bet, of 1005022346796 coins, is more than the 999999999999 "
                                            "that a wallet holds"));
    }

    // At 2^31 - 1 coins a line on three lines, held for eight times the bet, the chests and the wheel pay as much as
    // they can hold, and every product stays within its bits.
    json["hold"] = Json::Parse(R"({"useHold": true})");
    json["bonusPrizes"] = Json::Parse(R"({"chestMinHalfBets": 2147483647, "chestMaxHalfBets": 2147483647,
                                          "wheelSectorBets": [2147483647, 1, 1, 1, 1, 1, 1, 1]})");
    const MachineData machine = MachineLoader::Read(json.Dump(), "fixture");
    // Widened before multiplying, because three lines at this bet already exceed an int. The
    // result is 51539607528 coins.
    const std::int64_t largestBet = std::int64_t{machine.maxLineBet} * std::ssize(machine.lines) * 8;
    // This bet times the number of halves is itself beyond 64 bits, so the limit of INT_MAX cannot
    // simply be applied to a finished product.
    EXPECT_EQ(BonusCoins(largestBet, machine.bonusPrizes.chestMaxHalfBets), INT_MAX);
    // Sectors count whole bets and BonusCoins counts halves, hence the doubling, which is done in
    // 64 bits because twice INT_MAX does not fit an int.
    EXPECT_EQ(BonusCoins(largestBet, 2 * std::int64_t{machine.bonusPrizes.wheelSectorBets.at(0)}), INT_MAX);
    EXPECT_EQ(BonusCoins(kMostCoins, std::numeric_limits<std::int64_t>::max()), INT_MAX);
    // Three halves of 3 coins are 4.5, rounded down to 4. A prize is at least one coin, even where
    // the bet and the halves are 0.
    EXPECT_EQ(BonusCoins(3, 3), 4);
    EXPECT_EQ(BonusCoins(0, 0), 1);
}

TEST(MachineLoader, RefusesAMachineWithNoRewardsAtAll) {
    Json json = Json::Parse(FixtureJson());
    // All three have to be emptied, since a single entry in one of them would count as a reward.
    for (const char* member : {"payTable", "scatterPayTable", "jackPots"}) {
        json[member] = Json::Array();
    }
    EXPECT_THROW(
        {
            try {
                MachineLoader::Read(json.Dump(), "fixture");
            } catch (const MachineDataError& error) {
                EXPECT_STREQ(error.what(),
                             "fixture: it has no rewards: its pay table, scatter pays and jackpots are empty");
                // Thrown again so that the outer check sees the exception; caught here for good,
                // it would count as no throw at all.
                throw;
            }
        },
        MachineDataError);
}

TEST(MachineLoader, NamesTheFileThatItCannotRead) {
    try {
        MachineLoader::Load("no-such-machine");
        FAIL() << "loaded";
    } catch (const MachineDataError& error) {
        // Load turns the bare name into a path with folder and extension, and the message has to
        // show that path.
        EXPECT_THAT(error.what(), HasSubstr("slot/no-such-machine.json: "));
    }
}

} // namespace
} // namespace palq::slot
