#pragma once

#include "engine/core/Statics.hpp"
#include "services/local/LocalAdNetwork.hpp"
#include "services/local/LocalAnalytics.hpp"
#include "services/local/LocalAuth.hpp"
#include "services/local/LocalDevice.hpp"
#include "services/local/LocalDocumentStore.hpp"
#include "services/local/LocalGameServices.hpp"
#include "services/local/LocalRemoteConfig.hpp"
#include "services/local/LocalReview.hpp"
#include "services/local/LocalSavedGames.hpp"
#include "services/local/LocalStore.hpp"
#include "services/local/LocalTimeService.hpp"

namespace palq {

/// The services as they are carried out on this computer, reached as `PerRun<LocalServices>()`. Scenes and tests set
/// them up through this; the game only sees them through Services.
struct LocalServices {
    LocalDevice device;
    LocalTimeService time;

    LocalAuth auth;
    LocalRemoteConfig remoteConfig;
    LocalDocumentStore documents;

    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalMessaging messaging;

    LocalAdNetwork adMob{"AdMob"};
    LocalAdNetwork appLovin{"AppLovin"};
    LocalStore store;
    LocalReview review;

    LocalGameServices playGames{"play-games"};
    LocalGameServices gameCenter{"game-center"};
    LocalSavedGames savedGames{playGames};
};

} // namespace palq
