#include "services/local/LocalRemoteConfig.hpp"

#include "engine/Engine.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"
#include "services/local/LocalRecords.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr std::string_view kActiveKey = "remote-config/active";

std::filesystem::path ConfigFile() {
    return Paths::Data() / "remote-config.json";
}

Json ActiveValue(const std::string& key) {
    const Json active = LoadServiceRecord<Json>(kActiveKey).value_or(Json());
    const Json* value = active.Find(key);
    return value ? *value : Json();
}

} // namespace

void LocalRemoteConfig::Publish(const std::string& jsonText) {
    if (Paths::Data().empty()) {
        published = jsonText;
    } else {
        Files::Replace(ConfigFile(), jsonText);
    }
}

void LocalRemoteConfig::SetDefaults(Values values, Callback<> done) {
    defaults = std::move(values);
    Engine::Current().Complete(std::move(done));
}

void LocalRemoteConfig::Fetch(double /*cacheMinutes*/, Callback<const CallResult&> done) {
    const auto complete = [this, done, reached = Switchboard::ResultOf(LocalService::RemoteConfig)] {
        const CallResult result = reached.Succeeded() ? FetchNow() : reached;
        lastFetch = result.Succeeded() ? FetchStatus::Success : FetchStatus::Failure;
        done(result);
    };
    Switchboard::Answer(LocalService::RemoteConfig, {this, complete});
}

void LocalRemoteConfig::Activate(Callback<const CallResult&> done) {
    if (fetched) {
        SaveServiceRecord(kActiveKey, *fetched);
    }
    Engine::Current().Complete(Unowned{[done] { done({}); }});
}

Json LocalRemoteConfig::ReadPublished() const {
    const bool hasFile = !Paths::Data().empty() && std::filesystem::exists(ConfigFile());
    return Json::Parse(hasFile ? Files::ReadText(ConfigFile()) : published).AsObject();
}

CallResult LocalRemoteConfig::FetchNow() {
    try {
        fetched = ReadPublished();
        return {};
    } catch (const std::runtime_error& error) {
        return {CallStatus::Failed, error.what()};
    }
}

template <class T>
T LocalRemoteConfig::DefaultOf(const std::string& key) const {
    const auto entry = defaults.find(key);
    return entry != defaults.end() && std::holds_alternative<T>(entry->second) ? std::get<T>(entry->second) : T();
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
    const Json value = ActiveValue(key);
    return value.IsBool() ? value.AsBool() : DefaultOf<bool>(key);
}

std::int64_t LocalRemoteConfig::GetInt64(const std::string& key) const {
    const Json value = ActiveValue(key);
    return value.IsInteger() ? value.AsLong() : DefaultOf<std::int64_t>(key);
}

double LocalRemoteConfig::GetDouble(const std::string& key) const {
    const Json value = ActiveValue(key);
    return value.IsNumber() ? value.AsDouble() : DefaultOf<double>(key);
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    const Json value = ActiveValue(key);
    if (value.IsNull()) {
        return DefaultOf<std::string>(key);
    }
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace palq
