#pragma once

#include <string>

#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(Reachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);
PALQ_ENUM(RunningPlatform, Android, IPhonePlayer, WindowsPlayer, OsxPlayer);

/// What the game may ask of the device that it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual Reachability InternetReachability() const = 0;
    bool IsOnline() const { return InternetReachability() != Reachability::NotReachable; }

    virtual RunningPlatform Platform() const = 0;
    /// True in an authoring session, where the game stands in for ads, remote configuration and saved games itself.
    virtual bool IsInsideEditor() const = 0;
    /// The language, with its region when one is set: "de", "pt_BR", "zh_TW".
    virtual std::string Locale() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;

    /// Opens a web page or a new mail outside the game.
    virtual void OpenAddress(const std::string& address) = 0;
};

} // namespace palq
