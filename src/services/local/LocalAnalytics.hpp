#pragma once

#include <map>

#include "services/Analytics.hpp"
#include "services/local/Journal.hpp"

namespace palq {

/// Writes the events, and each change to the user, to analytics.jsonl.
class LocalAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    /// The names of the latest events, oldest first.
    std::vector<std::string> EventNames() const;
    /// The parameters of the latest events of that name, each event's as an object.
    std::vector<Json> Events(std::string_view name) const;
    const std::string& UserId() const { return userId; }
    const std::map<std::string, std::string>& UserProperties() const { return properties; }

private:
    Journal journal{"analytics"};
    std::string userId;
    std::map<std::string, std::string> properties;
};

/// Writes what it is told to attribution.jsonl.
class LocalAttribution final : public AttributionService {
public:
    void SetCustomUserId(const std::string& id) override;
    void SendEvent(const std::string& name) override;
    void SendAdRevenue(const AdRevenue& revenue) override;

    const std::deque<Json>& Recent() const { return journal.Recent(); }

private:
    Journal journal{"attribution"};
};

/// Delivers the messages that are pushed to it, once it is connected, and notes them in messaging.jsonl.
class LocalMessaging final : public PushMessaging, public Referable {
public:
    void Connect() override;
    void Push(PushMessage message);

private:
    void Register();
    void DeliverWaiting();

    Journal journal{"messaging"};
    std::vector<PushMessage> waiting;
    bool connected = false;
};

} // namespace palq
