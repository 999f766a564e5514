/*
 * Answers the game's questions about the device from plain public fields, so a scene can switch
 * the platform, the editor flag or the locale and the next query sees the change. Permissions live
 * in a set that starts empty.
 */
#pragma once

#include <set>

#include "services/Device.hpp"

namespace palq {

/// This computer, standing for the phone that the settings name.
class LocalDevice final : public Device {
public:
    RunningPlatform platform = RunningPlatform::Android;
    bool insideEditor = false;
    std::string locale = SystemLocale();

    Reachability InternetReachability() const override;
    RunningPlatform Platform() const override { return platform; }
    bool IsInsideEditor() const override { return insideEditor; }
    std::string Locale() const override { return locale; }
    std::string Model() const override;
    std::string OperatingSystem() const override;

    bool HasPermission(const std::string& permission) const override { return granted.contains(permission); }
    // Granted at once, with no prompt. Asking twice changes nothing, since a set keeps one copy.
    void RequestPermission(const std::string& permission) override { granted.insert(permission); }
    void OpenAddress(const std::string& address) override;

private:
    static std::string SystemLocale();

    std::set<std::string> granted;
};

} // namespace palq
