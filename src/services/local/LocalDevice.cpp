/*
 * Describes the desktop computer to the game: its names come from uname and its language from the
 * environment, while the network state is simulated through the Switchboard.
 */
#include "services/local/LocalDevice.hpp"

#include <cstdlib>

#include <sys/utsname.h>

#include "engine/core/DateTime.hpp"
#include "engine/desktop/Desktop.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr const char* kDefaultLocale = "en";

utsname SystemNames() {
    // The names are zeroed first, so they are empty if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

Reachability LocalDevice::InternetReachability() const {
    switch (Switchboard::Get(LocalService::Device)) {
    case Outcome::Offline:
        return Reachability::NotReachable;
    case Outcome::Mobile:
        return Reachability::ReachableViaCarrierDataNetwork;
    // Every other outcome counts as a local network.
    default:
        return Reachability::ReachableViaLocalAreaNetwork;
    }
}

std::string LocalDevice::Model() const {
    return fmt::format("Desktop ({})", SystemNames().machine);
}

std::string LocalDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

void LocalDevice::OpenAddress(const std::string& address) {
    Desktop::OpenUrl(address);
}

std::string LocalDevice::SystemLocale() {
    // A simulated run must go the same way on every computer.
    if (WallClock::IsSimulated()) {
        return kDefaultLocale;
    }
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, even if it names the C locale;
        // later ones are then not consulted.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view setting = value;
            // Cuts off encoding, variant and further languages: "de_AT.UTF-8" gives "de_AT", and
            // "fr:en" gives "fr". Without such a mark the whole setting is kept.
            const std::string_view name = setting.substr(0, setting.find_first_of(".@:"));
            return name == "C" || name == "POSIX" ? kDefaultLocale : std::string(name);
        }
    }
    return kDefaultLocale;
}

} // namespace palq
