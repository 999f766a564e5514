/*
 * Stands in for analytics, attribution and push messaging by writing what each is told to a
 * journal of its own. Analytics can also be queried, from the journal's lines in memory. Messaging
 * holds its messages in a queue until Register has run, and then passes them to its listeners.
 * Simulated failures of analytics and attribution surface as exceptions.
 */
#include "services/local/LocalAnalytics.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Guid.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {

// The failure is thrown before anything is written, so a failed event leaves no line.
void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (Switchboard::Fails(LocalService::Analytics)) {
        throw std::runtime_error("The analytics service is out of order");
    }
    Json::Object values;
    for (const AnalyticsParameter& parameter : parameters) {
        values.emplace_back(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    journal.Write(Json::Object{{"event", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    // The exchange stores the new id and yields the old one, so repeating an id writes nothing.
    if (std::exchange(userId, id) != id) {
        journal.Write(Json::Object{{"userId", id}});
    }
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Indexing creates a missing property as empty. Setting a new property to an empty value thus
    // adds it to the map but writes no line.
    if (std::exchange(properties[name], value) != value) {
        journal.Write(Json::Object{{"property", name}, {"value", value}});
    }
}

// Lines about the user carry no event and are skipped, yet they count towards the journal's limit,
// so fewer events may be left than it has lines.
std::vector<std::string> LocalAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const Json& line : journal.Recent()) {
        if (const Json* event = line.Find("event")) {
            names.push_back(event->AsString());
        }
    }
    return names;
}

std::vector<Json> LocalAnalytics::Events(std::string_view name) const {
    std::vector<Json> events;
    for (const Json& line : journal.Recent()) {
        if (const Json* event = line.Find("event"); event && event->AsString() == name) {
            // LogEvent writes parameters with every event, even when there are none, so the lookup
            // finds them.
            events.push_back(*line.Find("parameters"));
        }
    }
    return events;
}

void LocalAttribution::SetCustomUserId(const std::string& id) {
    journal.Write(Json::Object{{"userId", id}});
}

void LocalAttribution::SendEvent(const std::string& name) {
    journal.Write(Json::Object{{"event", name}});
}

void LocalAttribution::SendAdRevenue(const AdRevenue& revenue) {
    if (Switchboard::Fails(LocalService::Attribution)) {
        throw std::runtime_error("The attribution service is out of order");
    }
    journal.Write(Json::Object{{"adRevenue", revenue.amount},
                               {"currency", revenue.currency},
                               {"platform", revenue.platform},
                               {"network", revenue.networkName},
                               {"unitId", revenue.unitId},
                               {"placement", revenue.placement}});
}

void LocalMessaging::Connect() {
    Engine::Current().Complete({this, &LocalMessaging::Register});
}

// Before the connection the scheduled delivery does nothing, and the message waits for Register.
void LocalMessaging::Push(PushMessage message) {
    waiting.push_back(std::move(message));
    Engine::Current().Complete({this, &LocalMessaging::DeliverWaiting});
}

// The flag must be set first, or DeliverWaiting would return at once. Listeners get the token
// before any waiting message.
void LocalMessaging::Register() {
    connected = true;
    journal.Write(Json::Object{{"registered", true}});
    TokenReceived(NewGuid());
    DeliverWaiting();
}

void LocalMessaging::DeliverWaiting() {
    if (!connected) {
        return;
    }
    // The queue is emptied before the loop, so a listener may push another message without
    // disturbing it; that one has its own delivery scheduled. Of two messages pushed together, the
    // first delivery takes both and the second finds none.
    for (const PushMessage& message : std::exchange(waiting, {})) {
        journal.Write(Json::Object{{"from", message.from}, {"text", message.text}});
        MessageReceived(message);
    }
}

} // namespace palq
