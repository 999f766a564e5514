#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Callback.hpp"
#include "services/CallResult.hpp"

namespace palq {

enum class LocalService {
    Device,
    Time,
    Dependencies,
    SignIn,
    RemoteConfig,
    Documents,
    Analytics,
    Attribution,
    Ads,
    Store,
    Review,
    GameServices,
    SavedGames
};

enum class Outcome {
    Success,
    Error,
    Cancelled,
    /// A success, kLateSeconds later.
    Late,
    /// The device has no connection, so every service that needs one fails.
    Offline,
    /// The device is on a carrier's network.
    Mobile,
    /// There is no ad to be had.
    NoFill,
    /// An ad, or the review dialog, is made ready but cannot be shown.
    ShowError,
    /// The store does not start.
    Unavailable,
    /// The silent sign-in fails and the interactive one succeeds.
    Manual,
    /// A saved game opens, but cannot be read or written.
    TransferError
};

/// Says how each local service is to answer. It stands for the world outside the game, and so, unlike everything
/// else, it keeps its settings from one run to the next in the same process.
class Switchboard {
public:
    static constexpr float kLateSeconds = 5;

    struct Choices {
        LocalService service;
        std::string_view name;
        std::vector<Outcome> outcomes;
    };

    /// Every service, with the outcomes that it knows.
    static std::span<const Choices> AllChoices();
    static std::string_view NameOf(Outcome outcome);

    /// These throw, listing the choices, for a name that is unknown or an outcome that the service does not have.
    static void Set(LocalService service, Outcome outcome);
    static void Set(std::string_view serviceName, std::string_view outcomeName);
    /// Has everything succeed again.
    static void Reset();

    /// What the service is set to; Error when it needs the connection that the device lacks.
    static Outcome Get(LocalService service);
    static bool Fails(LocalService service) { return Get(service) == Outcome::Error; }
    /// The outcome of a call that is made now.
    static CallResult ResultOf(LocalService service);
    /// Has `answer` called in the next frame, or late.
    static void Answer(LocalService service, Callback<> answer);

    /// Has `done` called with these values in the next frame, or late.
    template <class... Args, class... Values>
        requires(sizeof...(Values) > 0)
    static void Answer(LocalService service, Callback<Args...> done, Values... values) {
        Answer(service, Unowned{[done, values...] { done(values...); }});
    }
};

} // namespace palq
