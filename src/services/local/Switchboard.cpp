/*
 * Keeps one chosen outcome per service in a map shared by the whole process. Both Set overloads
 * end in Choose, which stores only outcomes that AllChoices lists for the service. Get reads the
 * setting and lets an offline device override it, and ResultOf and Answer build on Get, so they
 * follow the same rule.
 */
#include "services/local/Switchboard.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Strings.hpp"

namespace palq {
namespace {

using enum Outcome;

// Indexed by the value of Outcome: the order must match the enum, as with Late, which is 3 and
// reads "late".
constexpr std::array<std::string_view, 11> kOutcomeNames{"success",     "error",  "cancelled",     "late",
                                                         "offline",     "mobile", "no-fill",       "show-error",
                                                         "unavailable", "manual", "transfer-error"};

std::map<LocalService, Outcome>& Settings() {
    static std::map<LocalService, Outcome> settings;
    return settings;
}

// A service without an entry succeeds, which is why Reset only has to clear the map.
Outcome SettingOf(LocalService service) {
    const auto setting = Settings().find(service);
    return setting == Settings().end() ? Success : setting->second;
}

bool NeedsConnection(LocalService service) {
    // The analytics and the attribution keep their events until there is one.
    return service != LocalService::Device && service != LocalService::Dependencies &&
           service != LocalService::Analytics && service != LocalService::Attribution;
}

// Stores the outcome if the service lists it. Otherwise it throws with the names gathered on the
// way, and the earlier setting stays.
void Choose(const Switchboard::Choices& choices, std::string_view outcomeName) {
    std::vector<std::string_view> names;
    for (const Outcome outcome : choices.outcomes) {
        if (Switchboard::NameOf(outcome) == outcomeName) {
            Settings()[choices.service] = outcome;
            return;
        }
        names.push_back(Switchboard::NameOf(outcome));
    }
    throw std::invalid_argument(
        fmt::format("The service {} has no outcome \"{}\"; it has {}", choices.name, outcomeName, Join(names, ", ")));
}

} // namespace

// The list is static, so the returned span stays valid. It needs an entry for every LocalService,
// because Set by enum dereferences its search result without a check.
std::span<const Switchboard::Choices> Switchboard::AllChoices() {
    static const std::vector<Choices> all{
        {LocalService::Device, "device", {Success, Offline, Mobile}},
        {LocalService::Time, "time", {Success, Error}},
        {LocalService::Dependencies, "dependencies", {Success, Error, Late}},
        {LocalService::SignIn, "sign-in", {Success, Error, Cancelled, Late}},
        {LocalService::RemoteConfig, "remote-config", {Success, Error, Cancelled, Late}},
        {LocalService::Documents, "documents", {Success, Error, Cancelled, Late}},
        {LocalService::Analytics, "analytics", {Success, Error}},
        {LocalService::Attribution, "attribution", {Success, Error}},
        {LocalService::Ads, "ads", {Success, Error, Cancelled, Late, NoFill, ShowError}},
        {LocalService::Store, "store", {Success, Error, Cancelled, Late, Unavailable}},
        {LocalService::Review, "review", {Success, Error, Late, ShowError}},
        {LocalService::GameServices, "game-services", {Success, Error, Cancelled, Late, Manual}},
        {LocalService::SavedGames, "saved-games", {Success, Error, Late, TransferError}},
    };
    return all;
}

std::string_view Switchboard::NameOf(Outcome outcome) {
    return kOutcomeNames.at(ToInt(outcome));
}

void Switchboard::Set(LocalService service, Outcome outcome) {
    Choose(*std::ranges::find(AllChoices(), service, &Choices::service), NameOf(outcome));
}

void Switchboard::Set(std::string_view serviceName, std::string_view outcomeName) {
    std::vector<std::string_view> names;
    for (const Choices& choices : AllChoices()) {
        if (choices.name == serviceName) {
            Choose(choices, outcomeName);
            return;
        }
        names.push_back(choices.name);
    }
    throw std::invalid_argument(
        fmt::format("No service is named \"{}\"; there are {}", serviceName, Join(names, ", ")));
}

void Switchboard::Reset() {
    Settings().clear();
}

// With the device offline, a store set to Cancelled still gives Error, while analytics keeps its
// own setting. The device itself needs no connection, so it reports Offline and not Error.
Outcome Switchboard::Get(LocalService service) {
    return NeedsConnection(service) && SettingOf(LocalService::Device) == Offline ? Error : SettingOf(service);
}

CallResult Switchboard::ResultOf(LocalService service) {
    switch (Get(service)) {
    case Error:
        return {CallStatus::Failed, "The service cannot be reached"};
    case Cancelled:
        return {CallStatus::Cancelled};
    // Outcomes such as Late, NoFill and ShowError give the default result here; a caller that must
    // tell them apart has to ask Get.
    default:
        return {};
    }
}

// Only Late delays the answer; an error comes as promptly as a success. The delay is fixed now, so
// a later Set does not change it.
void Switchboard::Answer(LocalService service, Callback<> answer) {
    Engine::Current().Complete(std::move(answer), Get(service) == Late ? kLateSeconds : 0);
}

} // namespace palq
