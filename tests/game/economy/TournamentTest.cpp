/*
 * Plays the tournament screen against the local document store: paging through the ranking, a
 * match that returns to it, a failing store and the move to a new tournament. The fixture starts
 * at level 30 and Open enters from the lobby. Model and Popup are looked up on each call, while
 * the store is read directly to count what was written. The last two tests need no running game
 * and check a record's conversion and the spelling of ranks.
 */
#include "engine/scene/Scenes.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/economy/TournamentPopup.hpp"
#include "game/economy/TournamentViewModel.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "services/local/LocalServices.hpp"
#include "services/local/Switchboard.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

class TournamentTest : public LobbyTest {
protected:
    void SetUp() override { StartAt(30); }
    // Lifts the error that one test puts on the documents even when that test stops early, so it
    // cannot spill over into the next.
    void TearDown() override { Switchboard::Reset(); }

    void Open() {
        app.Tap("Tournament");
        app.Wait(1);
    }

    static TournamentViewModel& Model() { return *Scenes::Find<TournamentViewModel>(); }
    static TournamentPopup& Popup() {
        return *PopupViewModel::INSTANCE().Popup<TournamentPopup>(PopupSlot::kTournament);
    }
    static std::string State() { return PerRun<ShellAssets>().State->Value(); }
    static std::size_t StoredChallenges() {
        return PerRun<LocalServices>().documents.FindNow({.collection = TournamentChallenge::kCollection}).size();
    }
};

TEST_F(TournamentTest, TheRankingPagesThroughEveryRivalOnceAndBackLeavesIt) {
    Open();
    EXPECT_FALSE(Popup().AsyncLoading->IsActive());
    EXPECT_EQ(Popup().MyTotalScoreLabel->Text, "0");
    for (int page = 0; page < 8; ++page) {
        Model().LoadNextPageCommand->Raise(Popup().GetLastItem());
        // The same request is raised twice on purpose. A page added twice would show below as a
        // repeated rank.
        Model().LoadNextPageCommand->Raise(Popup().GetLastItem());
        Popup().RankScrollViewPanel->Object().Get<ui::ScrollView>()->SetProgress(1);
        app.Wait(0.5f);
    }
    for (int place = 0; place < 50; ++place) {
        // Items count downwards from 0: place 0 is item 0 with rank 1, place 49 is item -49 with
        // rank 50, and item -50 is already out of range.
        EXPECT_EQ(Popup().GetItem(-place).Rank, place + 1);
    }
    EXPECT_THROW(Popup().GetItem(-50), std::out_of_range);
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Contains("50th"));

    app.PressKey(Key::Escape);
    app.Wait(1);
    EXPECT_EQ(State(), "World");
}

TEST_F(TournamentTest, AMatchReturnsToItAndThePlayerIsEnteredOnce) {
    Open();
    Model().InsertChallengeCommand->Raise();
    app.Tap("Challenge");
    app.Wait(2);
    EXPECT_EQ(State(), "TournamentMatch");
    PerRun<ShellAssets>().ExitMatch->Raise();
    app.Wait(1);
    EXPECT_EQ(State(), "Tournament");
    EXPECT_TRUE(Popup().Object().IsActive());
    EXPECT_NE(Model().MyChallenge->Value().DocumentId, "");
    // The player was entered before the match, so this second request must add nothing. The 50
    // rivals and the player make 51 documents; another entry would make 52.
    Model().InsertChallengeCommand->Raise();
    EXPECT_EQ(StoredChallenges(), 51U);
}

TEST_F(TournamentTest, AFailingStoreLeavesAWayOutAndAnEndedTournamentIsFollowedByAnother) {
    Open();
    const std::string first = Model().Tournament->Value().DocumentId;
    int writes = 0;
    // The callback refers to a local counter, so it is cleared below before the test goes on to
    // steps that may write.
    PerRun<LocalServices>().documents.Written.Add(Unowned{[&writes] { ++writes; }});
    app.PressKey(Key::U);
    app.Tap("Close");
    EXPECT_EQ(writes, 0);
    PerRun<LocalServices>().documents.Written.Clear();

    Switchboard::Set("documents", "error");
    Open();
    // With the store failing the loading sign stays up, yet Close still has to lead out.
    EXPECT_TRUE(Popup().AsyncLoading->IsActive());
    app.Tap("Close");

    Switchboard::Reset();
    // Four days carry the clock past the end of the first tournament, so opening the screen has to
    // find or make another.
    WallClock::Jump(TimeSpan::FromDays(4));
    Open();
    EXPECT_NE(Model().Tournament->Value().DocumentId, first);
    EXPECT_EQ(Popup().GetItem(0).TournamentId, Model().Tournament->Value().DocumentId);
}

TEST(TournamentRecords, AChallengeSurvivesItsDocumentAndRefusesAWrongOne) {
    auto challenge = TournamentChallenge::Fresh("user", "device", "cup");
    challenge.Score = 7;
    challenge.Results.emplace_back().Score = 3;
    const FieldMap fields = challenge.ToDictionary();
    EXPECT_TRUE(TournamentChallenge::Create({"id", true, fields}).ToDictionary() == fields);

    // One field at a time is given a wrong kind of value: a floating-point Score, an empty Rank,
    // and Results holding a bool in place of a record. The other fields stay valid, so the
    // exception can be put down to the one named.
    for (const auto& [name, value] : FieldMap{{"Score", 7.0}, {"Rank", {}}, {"Results", FieldArray{true}}}) {
        FieldMap wrong = fields;
        wrong[name] = value;
        EXPECT_THROW(TournamentChallenge::Create({"id", true, wrong}), std::runtime_error) << name;
    }
}

TEST(RankColumn, SpellsOrdinals) {
    // 11, 12, 13 and 111 take "th" although their last digits are those of 1st, 2nd and 3rd. The
    // number is read from the same string, as stoi stops at the suffix.
    for (const std::string rank :
         {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "111th"}) {
        EXPECT_EQ(RankColumn::Ordinal(std::stoi(rank)), rank);
    }
}

} // namespace
} // namespace palq
