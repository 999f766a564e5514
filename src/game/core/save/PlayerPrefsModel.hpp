#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Statics.hpp"

namespace palq {

/// The game's store of values that outlive a run: the engine's preferences under a key prefix, with the keys hashed
/// and the values enciphered. An empty value, or one that was tampered with, reads as absent.
class PlayerPrefsModel {
public:
    /// Without it, keys and values are stored as they are.
    static inline Static<bool> Encryption{true};
    static inline Static<std::string> PrefixKey{"*"};

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool GetBool(std::string_view key, bool fallback = false);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static bool Has(std::string_view key);
    /// A value is stored under the key, whether or not it can be read.
    static bool IsStored(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Empties the engine's preferences, those of others too.
    static void DeleteAll();
    static void Save();

    static void SetSecurityValue(std::string_view key, std::string_view value);
    /// Empty when the key is absent or its value fails its check.
    static std::string GetSecurityValue(std::string_view key);

    /// The key under which the engine's preferences keep the value of `key`.
    static std::string StoredKey(std::string_view key);
    /// MD5, in hexadecimal.
    static std::string MakeHash(std::string_view text);
    static std::vector<std::uint8_t> Encrypt(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> Decrypt(const std::vector<std::uint8_t>& bytes);
    /// To Base64 text, and from it.
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);
};

} // namespace palq
