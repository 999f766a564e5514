#pragma once

namespace palq {

class AdNetwork;
class AnalyticsService;
class AttributionService;
class CloudAuth;
class Device;
class DocumentStore;
class GameServices;
class PushMessaging;
class RemoteConfig;
class ReviewService;
class SavedGames;
class StoreService;
class TimeService;

/// The way to every outside service of this run. A service never answers within the call that asks it: its callbacks
/// come at the start of a later frame.
class Services {
public:
    static palq::Device& Device();
    static TimeService& Time();

    static CloudAuth& Auth();
    static palq::RemoteConfig& RemoteConfig();
    static DocumentStore& Documents();

    static AnalyticsService& Analytics();
    static AttributionService& Attribution();
    static PushMessaging& Messaging();

    static AdNetwork& AdMob();
    static AdNetwork& AppLovin();
    static StoreService& Store();
    static ReviewService& Review();

    static GameServices& PlayGames();
    static GameServices& GameCenter();
    static palq::SavedGames& SavedGames();
};

} // namespace palq
