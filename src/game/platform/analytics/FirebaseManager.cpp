/*
 * Turns the game's enumerated events into analytics calls, and runs the push-message, play-session
 * and Play Games sign-in work that goes with them. An event passes through Log, which converts its
 * names and values to snake case, sends those with a typed form and writes the whole set to the
 * debug log. Signing in is a chain of callbacks: the server code leads to a cloud sign-in, whose
 * result ends in ReportConnection. Session timing needs StartSessionTime before EndSessionTime,
 * which reports through Log as well.
 */
#include "game/platform/analytics/FirebaseManager.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/Strings.hpp"
#include "game/platform/NetworkTime.hpp"
#include "services/Analytics.hpp"
#include "services/CloudAuth.hpp"
#include "services/Device.hpp"
#include "services/GameServices.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

using Parameter = FirebaseEventParameterName;

template <NamedEnum E>
std::string SentName(E value) {
    return FirebaseManager::ConvertToSnakeCase(ToString(value));
}

// Gives a value of any alternative as text for the debug line. An Enumerator picks the first
// overload, because a non-template is preferred to an equally good template; the rest go to fmt.
struct TextForm {
    std::string operator()(const FirebaseEventParameter::Enumerator& value) const { return value.name; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

// Tries the alternatives that have a typed form and returns nullopt for the others, so that Log
// can leave them out of the event. An int is widened to 64 bits and a float to double.
std::optional<AnalyticsParameter> TypedParameter(const FirebaseEventParameter& entry) {
    const std::string name = SentName(entry.Name);
    if (const auto* number = std::get_if<int>(&entry.Value)) {
        return AnalyticsParameter{name, std::int64_t{*number}};
    }
    if (const auto* text = std::get_if<std::string>(&entry.Value)) {
        // Texts are converted like names: a value of "MainMenu" is sent as "main_menu".
        return AnalyticsParameter{name, FirebaseManager::ConvertToSnakeCase(*text)};
    }
    if (const auto* number = std::get_if<float>(&entry.Value)) {
        return AnalyticsParameter{name, double{*number}};
    }
    if (const auto* number = std::get_if<double>(&entry.Value)) {
        return AnalyticsParameter{name, *number};
    }
    return std::nullopt;
}

} // namespace

FirebaseManager& FirebaseManager::Instance() {
    return PerRun<FirebaseManager>();
}

// Puts an underscore before each ASCII capital, trims underscores from both ends and lowers the
// rest. "AppStart" becomes "_App_Start", then "app_start". Capitals in a row are split one by one,
// so "AdsURL" gives "ads_u_r_l"; digits and spaces stay as they are.
std::string FirebaseManager::ConvertToSnakeCase(std::string_view text) {
    std::string snake;
    for (const char character : text) {
        if (character >= 'A' && character <= 'Z') {
            snake += '_';
        }
        snake += character;
    }
    const std::size_t first = snake.find_first_not_of('_');
    // Nothing but underscores, or an empty text, has no first character to cut from.
    if (first == std::string::npos) {
        return "-";
    }
    // The length runs from the first to the last kept character: for "_App_Start" that is 9 + 1 -
    // 1 = 9.
    return ToLower(snake.substr(first, snake.find_last_not_of('_') + 1 - first));
}

void FirebaseManager::Log(FirebaseEventName name, const std::vector<FirebaseEventParameter>& values) {
    try {
        // The conversions and both service calls stay inside the try, so that a failing report
        // does not interrupt the caller's own work.
        AnalyticsService& analytics = Services::Analytics();
        // Set before the event is logged, so that the property is already up to date when the
        // event goes out.
        analytics.SetUserProperty(SentName(FirebasePropertyName::AppInternetStatus),
                                  SentName(Services::Device().InternetReachability()));

        std::vector<AnalyticsParameter> parameters;
        Json shown = Json::Object();
        for (const FirebaseEventParameter& entry : values) {
            if (std::optional<AnalyticsParameter> parameter = TypedParameter(entry)) {
                parameters.push_back(std::move(*parameter));
            }
            shown[SentName(entry.Name)] = ConvertToSnakeCase(std::visit(TextForm(), entry.Value));
        }
        analytics.LogEvent(SentName(name), parameters);
        Log::Debug("FirebaseManager::Log: name:{}, parameters:{}", SentName(name), shown.Dump());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

std::string FirebaseManager::GetUserID() const {
    return Services::Auth().CurrentUser().value_or(CloudUser()).id;
}

std::string FirebaseManager::GetDisplayName() const {
    return Services::Auth().CurrentUser().value_or(CloudUser()).displayName;
}

void FirebaseManager::SetUserId(const std::string& userId) {
    Services::Analytics().SetUserId(userId);
}

void FirebaseManager::SetUserProperties(const std::string& userId,
                                        const std::map<FirebasePropertyName, std::string>& properties) {
    SetUserId(userId);
    for (const auto& [name, value] : properties) {
        Services::Analytics().SetUserProperty(SentName(name), value);
    }
}

void FirebaseManager::InitCloudMessaging() {
    // The handlers are added before Connect, so that a token or message delivered while connecting
    // finds them in place.
    PushMessaging& messaging = Services::Messaging();
    messaging.TokenReceived.Add({this, &FirebaseManager::OnTokenReceived});
    messaging.MessageReceived.Add({this, &FirebaseManager::OnMessageReceived});
    messaging.Connect();
}

// Undoes the two registrations of InitCloudMessaging. The pairs of object and method must be the
// same as there; the connection itself is not closed here.
void FirebaseManager::DestroyEventHandler() {
    Services::Messaging().MessageReceived.Remove({this, &FirebaseManager::OnMessageReceived});
    Services::Messaging().TokenReceived.Remove({this, &FirebaseManager::OnTokenReceived});
}

void FirebaseManager::OnTokenReceived(const std::string& /*token*/) {
    Log::Debug("Received a registration token");
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.from);
}

// A second call moves the start of the session to the present.
void FirebaseManager::StartSessionTime() {
    isStartSessionCheck = true;
    startSessionTime = NetworkTime::GetTime(false);
}

void FirebaseManager::EndSessionTime(const std::string& source) {
    if (!isStartSessionCheck) {
        return;
    }
    const DateTime now = NetworkTime::GetTime(false);
    // The zero date is a failed query, and would make the session two thousand years long.
    if (now == DateTime() || startSessionTime == DateTime()) {
        return;
    }
    // A session started at 12:00:00 and ended at 12:01:30 reports 90 seconds.
    Log(FirebaseEventName::PlayExposure, {{Parameter::Source, source},
                                          {Parameter::Level, SelectedLevel ? SelectedLevel() : 0},
                                          {Parameter::PlayTimeSeconds, (now - startSessionTime).TotalSeconds()}});
}

// Only starts the chain. Listeners belong in OnConnectProvider before this call, since the outcome
// is told once and the list is then emptied.
void FirebaseManager::ConnectGooglePlayGames(bool forceRefreshToken) {
    Log::Info("FirebaseManager::ConnectGooglePlayGames");
    Services::PlayGames().RequestServerCode(forceRefreshToken, {this, &FirebaseManager::OnServerCode});
}

void FirebaseManager::OnServerCode(const std::string& code) {
    Log::Info("FirebaseManager::ConnectGooglePlayGames: the access code was returned");
    try {
        Services::Auth().SignInWithServerCode(code, {this, &FirebaseManager::OnCredentialSignIn});
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Log(FirebaseEventName::AppError, {{Parameter::Message, error.what()}});
        // The sign-in did not start, so the failure is reported here instead of waiting for
        // OnCredentialSignIn.
        ReportConnection(false);
    }
}

void FirebaseManager::OnCredentialSignIn(const CallResult& result) {
    if (result.Cancelled()) {
        Log::Error("FirebaseManager::ConnectGooglePlayGames: SignInWithCredentialAsync was canceled.");
    } else if (result.Failed()) {
        Log::Error("FirebaseManager::ConnectGooglePlayGames: SignInWithCredentialAsync encountered an error: {}",
                   result.error);
    } else {
        Log::Info("FirebaseManager::ConnectGooglePlayGames: Firebase User signed in successfully: {} ({})",
                  GetDisplayName(), GetUserID());
        // Comes before ReportConnection, so that listeners run with the analytics already tied to
        // the signed-in user.
        SetUserId(GetUserID());
    }
    ReportConnection(result.Succeeded());
}

void FirebaseManager::ReportConnection(bool connected) {
    // The list is emptied before its listeners run. One that registers again during the call is
    // therefore kept for the next attempt, not wiped out with the old ones.
    std::exchange(OnConnectProvider, {})(connected);
}

} // namespace palq
