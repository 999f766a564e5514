#pragma once

#include <optional>

#include "engine/core/Json.hpp"
#include "services/RemoteConfig.hpp"

namespace palq {

/// Fetches the JSON object in remote-config.json of the data folder, and refuses one that is too large to be a
/// configuration. A value of the wrong kind gives the default, with a warning.
class LocalRemoteConfig final : public RemoteConfig, public Referable {
public:
    /// Replaces what later fetches find.
    void Publish(const std::string& jsonText);

    void SetDefaults(Values values, Callback<> done) override;
    void Fetch(double cacheMinutes, Callback<const CallResult&> done) override;
    FetchStatus LastFetchStatus() const override { return lastFetch; }
    void Activate(Callback<const CallResult&> done) override;

    bool GetBool(const std::string& key) const override;
    std::int64_t GetInt64(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    /// An object or an array is given as its JSON text.
    std::string GetString(const std::string& key) const override;

private:
    Json ReadPublished() const;
    /// What was activated, in this run or an earlier one.
    const Json& Active() const;
    Json ActiveValue(const std::string& key) const;
    CallResult FetchNow();
    template <class T>
    T DefaultOf(const std::string& key) const;

    /// Stands for the file in a run that has no data folder.
    std::string published = "{}";
    Values defaults;
    std::optional<Json> fetched;
    mutable std::optional<Json> active;
    FetchStatus lastFetch = FetchStatus::Pending;
};

} // namespace palq
