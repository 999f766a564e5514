#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Storage.hpp"

/// What the local services keep from one run to the next. It is committed with the frame's preferences.
namespace palq {

inline StorageSection& ServiceValues() {
    return Storage::Current().ServiceValues;
}

/// Empty when there is none, or it cannot be read.
template <class Record>
std::optional<Record> LoadServiceRecord(std::string_view key) {
    const std::optional<std::string> text = ServiceValues().Get(key);
    try {
        return text ? std::optional(FromJson<Record>(*text)) : std::nullopt;
    } catch (const JsonError& error) {
        Log::Warning("The service record {} cannot be read: {}", key, error.what());
        return std::nullopt;
    }
}

template <class Record>
void SaveServiceRecord(std::string_view key, const Record& record) {
    ServiceValues().Set(key, ToJson(record));
}

} // namespace palq
