/*
 * Moves a configuration through three stages: the published text, the fetched object, and the
 * active one that the getters read. Fetch parses the text without touching what the game reads,
 * and Activate then makes it active and saves it for later runs. A getter looks in the active
 * object first and falls back to the default of its key when it finds nothing it can use. Fetched
 * and saved text are held to the same size limit.
 */
#include "services/local/LocalRemoteConfig.hpp"

#include "engine/Engine.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"
#include "services/local/LocalRecords.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr std::string_view kActiveKey = "remote-config/active";
// A configuration holds a few numbers and switches. One larger than this is a mistake, which would make every start
// slow and the saved game large.
constexpr std::uintmax_t kMostBytes = 64 * 1024;

std::filesystem::path ConfigFile() {
    return Paths::Data() / "remote-config.json";
}

void SayTooLarge(std::string_view what, std::uintmax_t bytes) {
    Log::Warning("The remote configuration in {} is refused: it has {} bytes, and a configuration has at most {}", what,
                 bytes, kMostBytes);
}

/// Tells of a value of the wrong kind, which the default replaces.
void SayNotA(const std::string& key, const Json& value, std::string_view kind) {
    Log::Warning("The remote configuration's {} is {}, not {}: the default stands", key, value.Dump(), kind);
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
    // The switchboard is asked now, but the text is read only when the answer runs, so something
    // published in between is what this fetch finds.
    const auto complete = [this, done, reached = Switchboard::ResultOf(LocalService::RemoteConfig)] {
        const CallResult result = reached.Succeeded() ? FetchNow() : reached;
        // Set before the callback, so that LastFetchStatus already tells of this fetch when the
        // callback asks.
        lastFetch = result.Succeeded() ? FetchStatus::Success : FetchStatus::Failure;
        done(result);
    };
    Switchboard::Answer(LocalService::RemoteConfig, {this, complete});
}

void LocalRemoteConfig::Activate(Callback<const CallResult&> done) {
    // With nothing fetched in this run the active values stay as they are, and the call still
    // succeeds.
    if (fetched) {
        SaveServiceRecord(kActiveKey, *fetched);
        active = fetched;
    }
    Engine::Current().Complete(Unowned{[done] { done({}); }});
}

Json LocalRemoteConfig::ReadPublished() const {
    // The folder is tested first, because an empty one would make ConfigFile a relative path.
    const bool hasFile = !Paths::Data().empty() && std::filesystem::exists(ConfigFile());
    const std::uintmax_t bytes = hasFile ? std::filesystem::file_size(ConfigFile()) : published.size();
    // Checked before the file is read, so an oversized one is not loaded. Exactly 65536 bytes
    // pass, and 65537 do not.
    if (bytes > kMostBytes) {
        SayTooLarge(hasFile ? ConfigFile().filename().string() : "the published text", bytes);
        throw std::runtime_error(fmt::format("the configuration has {} bytes, more than {}", bytes, kMostBytes));
    }
    return Json::Parse(hasFile ? Files::ReadText(ConfigFile()) : published).AsObject();
}

const Json& LocalRemoteConfig::Active() const {
    // Filled at the first read and replaced by Activate. An empty result is cached too, so a
    // refused or unreadable record warns once and not at each read.
    if (!active) {
        // Parsed once a run: a value is read many times.
        const std::optional<std::string> stored = ServiceValues().Get(kActiveKey);
        if (stored && stored->size() > kMostBytes) {
            SayTooLarge("the saved game", stored->size());
            active = Json();
        } else {
            active = LoadServiceRecord<Json>(kActiveKey).value_or(Json());
        }
    }
    return *active;
}

// Null stands for a missing key, and the getters take it as such, so a key whose value is a JSON
// null also gives the default without a warning.
Json LocalRemoteConfig::ActiveValue(const std::string& key) const {
    const Json* value = Active().IsObject() ? Active().Find(key) : nullptr;
    return value ? *value : Json();
}

CallResult LocalRemoteConfig::FetchNow() {
    try {
        // Assigned only once ReadPublished has returned, so a failed fetch leaves the previous one
        // ready for Activate.
        fetched = ReadPublished();
        return {};
    } catch (const std::runtime_error& error) {
        return {CallStatus::Failed, error.what()};
    }
}

template <class T>
T LocalRemoteConfig::DefaultOf(const std::string& key) const {
    // A default of another type counts as none: where the default is the integer 3, GetDouble
    // falls back to 0.0.
    const auto entry = defaults.find(key);
    return entry != defaults.end() && std::holds_alternative<T>(entry->second) ? std::get<T>(entry->second) : T();
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
    const Json value = ActiveValue(key);
    if (value.IsBool()) {
        return value.AsBool();
    }
    if (!value.IsNull()) {
        SayNotA(key, value, "true or false");
    }
    return DefaultOf<bool>(key);
}

std::int64_t LocalRemoteConfig::GetInt64(const std::string& key) const {
    const Json value = ActiveValue(key);
    // A fraction is not cut: 2.5 gives the default and a warning, not 2.
    if (value.IsInteger()) {
        return value.AsLong();
    }
    if (!value.IsNull()) {
        SayNotA(key, value, "a whole number");
    }
    return DefaultOf<std::int64_t>(key);
}

double LocalRemoteConfig::GetDouble(const std::string& key) const {
    const Json value = ActiveValue(key);
    if (value.IsNumber()) {
        return value.AsDouble();
    }
    if (!value.IsNull()) {
        SayNotA(key, value, "a number");
    }
    return DefaultOf<double>(key);
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    const Json value = ActiveValue(key);
    // Numbers and switches come back as their JSON text as well, so nothing here is of the wrong
    // kind and no warning is needed.
    if (value.IsNull()) {
        return DefaultOf<std::string>(key);
    }
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace palq
