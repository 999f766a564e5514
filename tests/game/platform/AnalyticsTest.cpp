/*
 * Drives the analytics, push message, device id and network time code and checks what reaches the
 * local services, the log and the error list. Switchboard decides how a service behaves, so an
 * outcome has to be set before the call it should affect, and a Step gives later answers time to
 * arrive. The network time cases send real datagrams to a server thread on loopback instead, and
 * skip themselves where the hosts file does not name localhost.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "PlatformTest.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/platform/NetworkTime.hpp"
#include "game/platform/account/UserIdentifier.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AnalyticsTest = PlatformTest;

// A capital after the first character gets an underscore before it and is lowered, while spaces
// and dots stay. Underscores at the end are dropped, so "IAP_" gives "i_a_p". When nothing is
// left, as for "__" or an empty text, the result is "-".
TEST_F(AnalyticsTest, SnakeCase) {
    for (const auto& [text, snake] : {std::pair{"ReviewUnHappy", "review_un_happy"},
                                      {"Failed To Load", "failed _to _load"},
                                      {"IAP_", "i_a_p"},
                                      {"com.tessary.palq.adsfree", "com.tessary.palq.adsfree"},
                                      {"__", "-"},
                                      {"", "-"}}) {
        EXPECT_EQ(FirebaseManager::ConvertToSnakeCase(text), snake);
    }
}

// The integers, the text and the float reach the service. The bool, the 64-bit integer and the
// enum value appear in the log line alone, which writes every value as text.
TEST_F(AnalyticsTest, SendsOnlyTheTypedParametersAndSurvivesABrokenService) {
    using enum FirebaseEventParameterName;
    const LogReader log(LogLevel::Debug);
    Switchboard::Set(LocalService::Device, Outcome::Offline);
    FirebaseManager::Instance().Log(FirebaseEventName::PlayLevelEnd, {{Level, 3},
                                                                      {Level, 4},
                                                                      {Result, "Not Found"},
                                                                      {Move, 0.5f},
                                                                      {SuperSaleTime, true},
                                                                      {Score, std::int64_t{7}},
                                                                      {Source, AdSystem::AdType::Banner}});
    EXPECT_THAT(Sent("play_level_end"), ElementsAre(R"({"level":4,"result":"not _found","move":0.5})"));
    // Two levels, the result and the move make 4 entries. Dump shows one level, the later one, so
    // the count has to be checked apart from the text.
    EXPECT_EQ(Local().analytics.Events("play_level_end").at(0).AsObject().size(), 4) << "Both levels are sent";
    EXPECT_EQ(log.Count(R"(name:play_level_end, parameters:{"level":"4","result":"not _found","move":"0.5",)"
                        R"("super_sale_time":"true","score":"7","source":"banner"})"),
              1);
    EXPECT_EQ(Local().analytics.UserProperties().at("app_internet_status"), "not_reachable");

    Switchboard::Set(LocalService::Analytics, Outcome::Error);
    FirebaseManager::Instance().Log(FirebaseEventName::AppStart);
    EXPECT_EQ(TakeErrors("out of order"), 1);
}

// The first round lacks a start time and the second an end time, so the third alone is reported.
// Each round moves the clock by 90.5 seconds; a start kept from the second round would show as 181
// in the third.
TEST_F(AnalyticsTest, ASessionIsReportedOnlyWhenBothItsTimesAreKnown) {
    FirebaseManager& analytics = FirebaseManager::Instance();
    analytics.SelectedLevel = [] { return 12; };
    analytics.EndSessionTime("never begun");
    for (const auto& [atStart, atEnd] : {std::pair{"error", "success"}, {"success", "error"}, {"success", "success"}}) {
        Switchboard::Set("time", atStart);
        analytics.StartSessionTime();
        WallClock::Jump(TimeSpan::FromSeconds(90.5));
        Switchboard::Set("time", atEnd);
        analytics.EndSessionTime("pause");
    }
    EXPECT_THAT(Sent("play_exposure"), ElementsAre(R"({"source":"pause","level":12,"play_time_seconds":90.5})"));
}

TEST_F(AnalyticsTest, LinkingAnAccountAlwaysAnswersItsCallerOnce) {
    FirebaseManager& analytics = FirebaseManager::Instance();
    std::vector<bool> outcomes;
    // Adds a new listener on each call. Four calls must leave four outcomes; listeners that stayed
    // after their answer would make it 1 + 2 + 3 + 4 = 10.
    const auto connect = [&] {
        analytics.OnConnectProvider.Add(Unowned{[&](bool connected) { outcomes.push_back(connected); }});
        analytics.ConnectGooglePlayGames(false);
        Step(2);
    };

    connect();
    EXPECT_EQ(TakeErrors("needs a server code"), 1);
    EXPECT_EQ(Sent("app_error").size(), 1);

    Services::PlayGames().SignIn({});
    Step();
    for (const char* outcome : {"error", "cancelled", "success"}) {
        Switchboard::Set("sign-in", outcome);
        connect();
    }
    EXPECT_EQ(TakeErrors("SignInWithCredentialAsync"), 2);
    EXPECT_THAT(outcomes, ElementsAre(false, false, false, true));
    EXPECT_THAT(analytics.GetUserID(), testing::Not(IsEmpty()));
    EXPECT_EQ(Local().analytics.UserId(), analytics.GetUserID());
}

// The first push comes before the handlers exist and the second after they are gone. The single
// log line shows that the early message waits for InitCloudMessaging and the late one goes
// unheard.
TEST_F(AnalyticsTest, PushMessagesAreHeardUntilTheHandlersAreDestroyed) {
    const LogReader log;
    Local().messaging.Push({.from = "bakery"});
    Step();
    FirebaseManager::Instance().InitCloudMessaging();
    Step();
    FirebaseManager::Instance().DestroyEventHandler();
    Local().messaging.Push({.from = "bakery"});
    Step();
    EXPECT_EQ(log.Count("Received a new message from: bakery"), 1);
}

TEST_F(AnalyticsTest, TheDeviceIdLastsAsLongAsThePreferences) {
    Reopen();
    // A stored "null" counts as no id, so a new one is made and kept. It survives a plain Reopen
    // but not Reopen(true).
    Preferences::SetString("DeviceUuid", "null");
    const std::string id = UserIdentifier::GetPseudoDeviceId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Reopen();
    EXPECT_EQ(UserIdentifier::GetPseudoDeviceId(), id);
    Step();
    Reopen(true);
    EXPECT_NE(UserIdentifier::GetPseudoDeviceId(), id);
}

class NetworkTimeTest : public ServiceTest {
protected:
    /// Whether the hosts file names localhost. A computer without that entry, such as a bare root file system, would
    /// ask a name server beyond it.
    static bool HostsFileNamesLocalhost() {
        // If the file cannot be opened, getline fails at once and the answer is false.
        std::ifstream hosts("/etc/hosts");
        for (std::string line; std::getline(hosts, line);) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string word;
            // The first word of an entry is the address, so it is skipped and the names after it
            // are compared.
            words >> word;
            while (words >> word) {
                if (word == "localhost") {
                    return true;
                }
            }
        }
        return false;
    }

    /// Asks a server on loopback that answers with `reply`, or stays silent when that is empty.
    static DateTime AskServerThatReplies(const std::vector<std::uint8_t>& reply) {
        // The port is left at 0, so the system picks a free one and getsockname writes it into
        // address. It must be read before the thread starts, because recvfrom replaces address
        // with that of the asker.
        const int server = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(server, generic, size), 0);
        getsockname(server, generic, &size);
        // The name has an IPv6 address too, which usually comes first.
        Local().time.server = "localhost";
        Local().time.port = ntohs(address.sin_port);
        // A silent server makes the caller wait out the whole timeout, hence the short one; a
        // server that answers gets ample time.
        Local().time.timeoutMilliseconds = reply.empty() ? 20 : 3000;

        TimeService::Packet request{};
        std::thread answering([&] {
            recvfrom(server, request.data(), request.size(), 0, generic, &size);
            if (!reply.empty()) {
                sendto(server, reply.data(), reply.size(), 0, generic, size);
            }
        });
        const DateTime time = NetworkTime::GetTime(false);
        // Wakes a recvfrom that got no request, so that join can return. The thread must have
        // ended before the socket is closed and request is compared.
        shutdown(server, SHUT_RD);
        answering.join();
        close(server);
        EXPECT_EQ(request, TimeService::Packet{27});
        return time;
    }

    // Fills with zeros up to kSecondsOffset, then appends the time: four bytes of seconds and four
    // of fraction, highest byte first.
    static std::vector<std::uint8_t> ReplyEndingIn(std::initializer_list<std::uint8_t> time) {
        std::vector<std::uint8_t> reply(TimeService::kSecondsOffset);
        reply.insert(reply.end(), time);
        return reply;
    }
};

TEST_F(NetworkTimeTest, ReadsAServerOnLoopback) {
    if (!HostsFileNamesLocalhost()) {
        GTEST_SKIP() << "/etc/hosts does not name localhost";
    }
    // The seconds count from 1900, and 0xe7b43a80 of them end at this time. A fraction of
    // 0x80000000 is half of 2^32, hence 500 ms; 0xffffffff falls just short of a full second and
    // is cut to 999 ms, not rounded up.
    const DateTime second = DateTime::Of(2023, 3, 9, 10, 59, 12);
    EXPECT_EQ(AskServerThatReplies(ReplyEndingIn({0xe7, 0xb4, 0x3a, 0x80, 0x80, 0, 0, 0})),
              second.AddMilliseconds(500));
    EXPECT_EQ(AskServerThatReplies(ReplyEndingIn({0xe7, 0xb4, 0x3a, 0x80, 0xff, 0xff, 0xff, 0xff})),
              second.AddMilliseconds(999));
}

TEST_F(NetworkTimeTest, AShortReplyOrNoneGivesTheZeroDate) {
    if (!HostsFileNamesLocalhost()) {
        GTEST_SKIP() << "/etc/hosts does not name localhost";
    }
    const LogReader log(LogLevel::Warning);
    // Seven of the eight time bytes: a reply that ends early is treated like no reply.
    EXPECT_EQ(AskServerThatReplies(ReplyEndingIn({0xe7, 0xb4, 0x3a, 0x80, 0x80, 0, 0})), DateTime());
    EXPECT_EQ(AskServerThatReplies({}), DateTime());
    EXPECT_EQ(log.Count("NetworkTime:: Not connected time server"), 2);
}

TEST_F(NetworkTimeTest, WithoutAServerTheWallClockAnswers) {
    // The 123 milliseconds would expose an answer cut to whole seconds.
    WallClock::Set(DateTime::Of(2025, 6, 1, 8, 30, 15).AddMilliseconds(123));
    EXPECT_EQ(NetworkTime::GetTime(false), DateTime::UtcNow());
}

} // namespace
} // namespace palq
