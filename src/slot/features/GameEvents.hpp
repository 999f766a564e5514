#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/Statics.hpp"

namespace palq::slot {

/// What every machine announces, with its id, to those that must not know the machine: achievements and jackpot
/// displays. Also named events that anything may raise with a JSON text.
class GameEvents {
public:
    using CommonEventHandler = Callback<const std::string&>;

    /// With the win's whole coins.
    static inline Static<CallbackList<const std::string&, int>> WinCoinsEvent;
    static inline Static<CallbackList<const std::string&>> WinEvent;
    static inline Static<CallbackList<const std::string&>> SpinEvent;
    /// The machine, the jackpot's name, and its new amount.
    static inline Static<CallbackList<const std::string&, const std::string&, std::int64_t>> ChangeJackpotEvent;
    static inline Static<std::map<std::string, std::vector<CommonEventHandler>, std::less<>>> CommonEventHandlersDict;

    /// One added twice is called twice.
    static void AddCommonEventHandler(const std::string& id, CommonEventHandler handler);
    /// Removes the first that equals it; its owner may already be on its way out.
    static void RemoveCommonEventHandler(const std::string& id, const CommonEventHandler& handler);
    static void OnCommonEvent(const std::string& id, const std::string& jsonParam);
};

} // namespace palq::slot
