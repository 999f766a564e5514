#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Callback.hpp"

namespace palq {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Collects what players do. Its calls throw when the service is broken.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

struct AdRevenue {
    std::string platform;
    std::string currency;
    double amount = 0;
    std::string unitId;
    std::string networkName;
    std::string placement;
};

/// Ties installs and revenue to the campaigns that brought them. Reporting revenue throws when the service is broken.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendAdRevenue(const AdRevenue& revenue) = 0;
};

struct PushMessage {
    std::string from;
    std::string text;
};

/// Messages that the game's maker pushes to the device.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// Registers the device; its token, and the messages that were waiting, arrive through the two lists.
    virtual void Connect() = 0;

    CallbackList<const std::string&> TokenReceived;
    CallbackList<const PushMessage&> MessageReceived;
};

} // namespace palq
