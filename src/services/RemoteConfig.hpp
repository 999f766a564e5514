#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Callback.hpp"
#include "services/CallResult.hpp"

namespace palq {

PALQ_ENUM(FetchStatus, Pending, Success, Failure);

/// Settings that can be changed after the game has shipped.
class RemoteConfig {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values values, Callback<> done) = 0;
    /// Values that were fetched less than `cacheMinutes` ago may be used again.
    virtual void Fetch(double cacheMinutes, Callback<const CallResult&> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Makes the fetched values the ones that are read, in this run and later ones.
    virtual void Activate(Callback<const CallResult&> done) = 0;

    /// Each gives the active value; the default when there is none of that type; else zero.
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetInt64(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

} // namespace palq
