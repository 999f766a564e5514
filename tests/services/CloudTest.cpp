/*
 * Checks the local services behind the sign-in, remote config, document and analytics interfaces,
 * and the journal that stores events as lines. A test makes a call, steps the frames and reads
 * what its callback received, while Switchboard chooses how a service answers. Reopening between
 * calls shows which state outlasts a run. Several tests also write the files in dataDir
 * themselves, to stand for published values or a write cut short.
 */
#include "engine/storage/Files.hpp"
#include "services/local/Journal.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/ServiceTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using CloudTest = ServiceTest;

TEST_F(CloudTest, AnswersFollowTheSwitchboardAcrossRestarts) {
    struct Case {
        const char* service;
        const char* outcome;
        CallStatus status;
        int frames;
    };
    // Only the first row names Case; the element type is deduced from it and the bare braces after
    // it follow.
    for (const auto& [service, outcome, status, frames] : {Case{"sign-in", "success", CallStatus::Succeeded, 1},
                                                           {"sign-in", "error", CallStatus::Failed, 1},
                                                           {"sign-in", "cancelled", CallStatus::Cancelled, 1},
                                                           {"sign-in", "late", CallStatus::Succeeded, 300},
                                                           {"device", "offline", CallStatus::Failed, 1}}) {
        SCOPED_TRACE(outcome);
        Switchboard::Set(service, outcome);
        Restart();
        std::optional<CallStatus> answer;
        Services::Auth().SignInAnonymously(Unowned{[&](const CallResult& result) { answer = result.status; }});
        // One frame short of the answer. With frames at 1 this is Step(0), which shows that the
        // callback does not run inside the call; the late row stays silent for 299 frames and
        // answers on the 300th.
        Step(frames - 1);
        EXPECT_FALSE(answer);
        Step();
        EXPECT_EQ(answer, status);
        // The error row follows a successful one, so it also shows that the earlier user does not
        // linger.
        EXPECT_EQ(Services::Auth().CurrentUser().has_value(), status == CallStatus::Succeeded);
    }
    // A service or outcome that is not accepted throws, so a misspelt switch cannot pass
    // unnoticed.
    EXPECT_THROW(Switchboard::Set("weather", "error"), std::invalid_argument);
    EXPECT_THROW(Switchboard::Set("store", "no-fill"), std::invalid_argument);
}

TEST_F(CloudTest, TheUserOutlastsAWipeAndKeepsItsIdWhenLinked) {
    Reopen();
    Services::Auth().SignInAnonymously({});
    Step();
    const CloudUser anonymous = Services::Auth().CurrentUser().value();
    EXPECT_TRUE(anonymous.isAnonymous);

    Reopen(true);
    EXPECT_EQ(Services::Auth().CurrentUser(), anonymous);
    int changes = 0;
    // Added once the stored user is back, so the count covers the linking alone.
    Services::Auth().StateChanged.Add(Unowned{[&] { ++changes; }});
    Services::Auth().SignInWithServerCode("code", {});
    Step();
    EXPECT_EQ(Services::Auth().CurrentUser()->id, anonymous.id);
    EXPECT_FALSE(Services::Auth().CurrentUser()->isAnonymous);
    EXPECT_EQ(changes, 1);
}

TEST_F(CloudTest, RemoteValuesCountOnceActivatedAndOutlastAFailedFetch) {
    const RemoteConfig::Values defaults{{"moves", std::int64_t{100}}, {"native", true}, {"seconds", 120.0}};
    Reopen();
    Files::Replace(dataDir / "remote-config.json",
                   R"({"moves": 80, "native": "no", "seconds": 30, "list": {"a":[1]}})");
    Services::RemoteConfig().SetDefaults(defaults, {});
    Services::RemoteConfig().Fetch(60, {});
    Step();
    // The fetched 80 is held back until Activate, so the default still answers.
    EXPECT_EQ(Services::RemoteConfig().GetInt64("moves"), 100);
    // No step comes between this and the reopening, yet the next run must read 80, so activation
    // may not depend on a later frame.
    Services::RemoteConfig().Activate({});

    Reopen();
    Local().remoteConfig.Publish("[not json");
    RemoteConfig& config = Services::RemoteConfig();
    config.SetDefaults(defaults, {});
    config.Fetch(60, {});
    Step();
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(config.GetInt64("moves"), 80);
    // The published "no" is text where the default is a boolean, and the value read is still true,
    // as in the defaults.
    EXPECT_TRUE(config.GetBool("native"));
    EXPECT_EQ(config.GetDouble("seconds"), 30);
    // A value with no default that is an object is read as its JSON text.
    EXPECT_EQ(config.GetString("list"), R"({"a":[1]})");
}

TEST_F(CloudTest, DocumentsKeepTheirTypes) {
    Reopen();
    // The nested map checks that types survive inside an array too. Below, std::get throws if a
    // value comes back as another type, and 2.0 must not return as an integer.
    const FieldMap round{{"Date", Timestamp{1700000000, 5}}, {"Score", std::int64_t{1} << 60}};
    std::string id;
    Services::Documents().Add("Rounds", {{"Whole", 2.0}, {"None", {}}, {"Results", FieldArray{round}}},
                              Unowned{[&](const CallResult&, const std::string& newId) { id = newId; }});
    Step();
    // The failing Set carries no fields; had it gone through, the lookups after the reopening
    // would find none and throw.
    Switchboard::Set(LocalService::Documents, Outcome::Error);
    Services::Documents().Set("Rounds", id, {}, {});

    Reopen(true);
    const FieldMap fields = Local().documents.ReadNow("Rounds", id).fields;
    EXPECT_TRUE(fields.at("Whole").GetIf<double>());
    EXPECT_TRUE(fields.at("None").IsNull());
    const auto& stored = std::get<FieldMap>(std::get<FieldArray>(fields.at("Results")).at(0));
    EXPECT_EQ(std::get<Timestamp>(stored.at("Date")), (Timestamp{1700000000, 5}));
    EXPECT_EQ(std::get<std::int64_t>(stored.at("Score")), std::int64_t{1} << 60);
    EXPECT_FALSE(Local().documents.ReadNow("Rounds", "other").exists);
}

TEST_F(CloudTest, PagesOfARankingNeitherSkipNorRepeatTies) {
    // Written in the reverse of the expected order of the ties, so the order of writing cannot
    // pass for the right one.
    for (const auto& [id, score] : {std::pair{"e", 9}, {"d", 100}, {"c", 50}, {"b", 50}, {"a", 50}}) {
        Local().documents.WriteNow("Scores", id, {{"Cup", "spring"}, {"Score", std::int64_t{score}}});
    }
    Local().documents.WriteNow("Scores", "elsewhere", {{"Cup", "autumn"}, {"Score", std::int64_t{70}}});
    Local().documents.WriteNow("Scores", "unscored", {{"Cup", "spring"}});

    // Highest score first. Neither the document of another cup nor the one without a score may
    // turn up in the pages.
    DocumentQuery query{.collection = "Scores", .filters = {{"Cup", "spring"}}, .order = {{"Score", true}}, .limit = 2};
    std::vector<std::string> pages;
    const auto takePage = [&](const CallResult&, const std::vector<DocumentSnapshot>& documents) {
        pages.emplace_back();
        for (const DocumentSnapshot& document : documents) {
            pages.back() += document.id;
            query.startAfter = document;
        }
    };
    for (int page = 0; page < 4; ++page) {
        Services::Documents().Find(query, Unowned{takePage});
        // The cursor moves only when the answer arrives, so each page needs its step before the
        // next query.
        Step();
    }
    // The tie at 50 runs over a page's end: the first page stops at a, and the second must go on
    // with b and c. A cursor of the score alone would skip them or repeat a. After e the page is
    // empty.
    EXPECT_THAT(pages, ElementsAre("da", "bc", "e", ""));
}

TEST_F(CloudTest, AJournalStaysWithinItsSize) {
    Reopen();
    // Four of these fill a file, so 13 events make three full files and leave number 12 alone in
    // the current one.
    const std::string padding(Journal::kFullFileBytes / 4, 'x');
    for (int event = 0; event < 13; ++event) {
        Services::Analytics().LogEvent("big", {{"number", std::int64_t{event}}, {"padding", padding}});
    }
    // The whole file is parsed as one value, which works only if it holds a single line.
    const Json last = Json::Parse(Files::ReadText(dataDir / "analytics.jsonl"));
    EXPECT_EQ(last.Find("parameters")->Find("number")->AsInt(), 12);
    // A file may pass the full size by the end of its last line, but by less than one more event.
    EXPECT_LT(std::filesystem::file_size(dataDir / "analytics.old.jsonl"), Journal::kFullFileBytes + padding.size());
}

TEST_F(CloudTest, AJournalWritesWholeLinesOrNoneAndItsReaderSkipsATornOne) {
    Reopen();
    const LogReader warnings(LogLevel::Warning);
    Journal journal("events");
    const auto write = [&](int number) {
        journal.Write(Json(Json::Object{{"number", number}, {"text", "some words"}}));
    };
    const std::filesystem::path file = dataDir / "events.jsonl";
    write(1);
    // A crash tore the line after it.
    Files::Replace(file, Files::Read(file) + R"({"number":2,"te)");
    // The torn text has no line end, so this write must begin a new line; joined to the torn one,
    // 3 would be lost with it.
    write(3);
    {
        // Leaves room for ten bytes, fewer than a line needs, so a write can only fit in part. The
        // limit ends with the block, which lets 6 be written.
        const FileSizeLimit full(std::filesystem::file_size(file) + 10);
        const std::uintmax_t before = std::filesystem::file_size(file);
        write(4);
        write(5);
        // Whatever part of a line got in must have been taken out again.
        EXPECT_EQ(std::filesystem::file_size(file), before);
    }
    write(6);

    std::vector<int> numbers;
    for (const Json& line : journal.Lines()) {
        numbers.push_back(line.Find("number")->AsInt());
    }
    EXPECT_THAT(numbers, ElementsAre(1, 3, 6));
    // Both 4 and 5 failed, but the warning is given once.
    EXPECT_EQ(warnings.Count("The events journal cannot be written"), 1);
}

} // namespace
} // namespace palq
