#pragma once

#include <string>
#include <string_view>

namespace palq {

/// Small values that outlive the run, by key. What one frame wrote is committed at its end, whole or not at all.
/// A getter gives its fallback when the key is absent or does not hold a value of that kind.
class Preferences {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Has this frame's commit wait for the disk, so that it outlives even a power cut.
    static void Save();
};

} // namespace palq
