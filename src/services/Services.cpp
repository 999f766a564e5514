/*
 * Each accessor asks PerRun for the one LocalServices object and returns a reference to one of its
 * members as the abstract interface. Callers thus depend only on the interfaces, and the choice of
 * implementation is made here alone. Both ad networks share one interface but are separate
 * members, as are both game services.
 */
#include "services/Services.hpp"

#include "services/local/LocalServices.hpp"

namespace palq {

Device& Services::Device() {
    return PerRun<LocalServices>().device;
}

TimeService& Services::Time() {
    return PerRun<LocalServices>().time;
}

CloudAuth& Services::Auth() {
    return PerRun<LocalServices>().auth;
}

// Before the qualified name, RemoteConfig still means the class; inside Services the method of
// that name hides it.
RemoteConfig& Services::RemoteConfig() {
    return PerRun<LocalServices>().remoteConfig;
}

DocumentStore& Services::Documents() {
    return PerRun<LocalServices>().documents;
}

AnalyticsService& Services::Analytics() {
    return PerRun<LocalServices>().analytics;
}

AttributionService& Services::Attribution() {
    return PerRun<LocalServices>().attribution;
}

PushMessaging& Services::Messaging() {
    return PerRun<LocalServices>().messaging;
}

AdNetwork& Services::AdMob() {
    return PerRun<LocalServices>().adMob;
}

AdNetwork& Services::AppLovin() {
    return PerRun<LocalServices>().appLovin;
}

StoreService& Services::Store() {
    return PerRun<LocalServices>().store;
}

ReviewService& Services::Review() {
    return PerRun<LocalServices>().review;
}

GameServices& Services::PlayGames() {
    return PerRun<LocalServices>().playGames;
}

GameServices& Services::GameCenter() {
    return PerRun<LocalServices>().gameCenter;
}

SavedGames& Services::SavedGames() {
    return PerRun<LocalServices>().savedGames;
}

} // namespace palq
