#include "game/core/save/PlayerPrefsModel.hpp"

#include "engine/core/Strings.hpp"
#include "engine/crypto/Crypto.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/core/save/Secrets.hpp"

namespace palq {
namespace {

/// What is derived from the build's secrets, once in a process.
struct Cipher {
    // In bits.
    static constexpr std::size_t keySize = 256;
    static constexpr std::size_t blockSize = 128;
    /// In characters.
    static constexpr std::size_t hashLen = 32;

    static const Cipher& Get() {
        static const Cipher cipher;
        return cipher;
    }

    Cipher() {
        constexpr int kIterations = 1000;
        const std::string salt = crypto::FromHex(secrets::kDerivationSalt);
        saltForKey = crypto::ToBase64(crypto::Pbkdf2(secrets::kKeyNamePassPhrase, salt, kIterations, blockSize / 8));

        const std::string stream =
            crypto::Pbkdf2(secrets::kValuePassPhrase, salt, kIterations, (keySize + blockSize) / 8);
        keys = stream.substr(0, keySize / 8);
        iv = stream.substr(keySize / 8);
    }

    std::string Encrypt(std::string_view bytes) const { return crypto::AesEncrypt(bytes, keys, iv); }
    std::string Decrypt(std::string_view bytes) const { return crypto::AesDecrypt(bytes, keys, iv); }

    std::string saltForKey;
    std::string keys;
    std::string iv;
};

/// The value in a stored text; empty when the text does not decode or fails its check.
std::string CheckedValue(const std::string& stored) {
    std::string value;
    try {
        value = PlayerPrefsModel::Decrypt(stored);
    } catch (const crypto::Error&) {
        return "";
    }
    if (value.size() < Cipher::hashLen) {
        return "";
    }
    const std::string hash = value.substr(value.size() - Cipher::hashLen);
    value.resize(value.size() - Cipher::hashLen);
    return PlayerPrefsModel::MakeHash(value) == hash ? value : "";
}

} // namespace

std::string PlayerPrefsModel::StoredKey(std::string_view key) {
    const std::string composite = fmt::format("{}.{}", *PlayerPrefsModel::PrefixKey, key);
    return PlayerPrefsModel::Encryption ? PlayerPrefsModel::MakeHash(composite + Cipher::Get().saltForKey) : composite;
}

void PlayerPrefsModel::SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, BoolText(value));
}

void PlayerPrefsModel::SetInt(std::string_view key, int value) {
    SetSecurityValue(key, fmt::to_string(value));
}

void PlayerPrefsModel::SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, fmt::to_string(value));
}

void PlayerPrefsModel::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, fmt::to_string(value));
}

void PlayerPrefsModel::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

bool PlayerPrefsModel::GetBool(std::string_view key, bool fallback) {
    return ParseBool(GetSecurityValue(key)).value_or(fallback);
}

int PlayerPrefsModel::GetInt(std::string_view key, int fallback) {
    return ParseInt(GetSecurityValue(key)).value_or(fallback);
}

std::int64_t PlayerPrefsModel::GetLong(std::string_view key, std::int64_t fallback) {
    return ParseLong(GetSecurityValue(key)).value_or(fallback);
}

float PlayerPrefsModel::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetSecurityValue(key)).value_or(fallback);
}

std::string PlayerPrefsModel::GetString(std::string_view key, std::string_view fallback) {
    const std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(fallback) : value;
}

bool PlayerPrefsModel::Has(std::string_view key) {
    return !GetSecurityValue(key).empty();
}

bool PlayerPrefsModel::IsStored(std::string_view key) {
    return Preferences::HasKey(StoredKey(key));
}

void PlayerPrefsModel::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(StoredKey(key));
}

void PlayerPrefsModel::DeleteAll() {
    Preferences::DeleteAll();
}

void PlayerPrefsModel::Save() {
    Preferences::Save();
}

void PlayerPrefsModel::SetSecurityValue(std::string_view key, std::string_view value) {
    const std::string plain(value);
    Preferences::SetString(StoredKey(key), Encryption ? Encrypt(plain + MakeHash(plain)) : plain);
}

std::string PlayerPrefsModel::GetSecurityValue(std::string_view key) {
    const std::string stored = Preferences::GetString(StoredKey(key));
    return Encryption && !stored.empty() ? CheckedValue(stored) : stored;
}

std::string PlayerPrefsModel::MakeHash(std::string_view text) {
    return crypto::ToHex(crypto::Md5(text));
}

std::vector<std::uint8_t> PlayerPrefsModel::Encrypt(const std::vector<std::uint8_t>& bytes) {
    const std::string cipher = Cipher::Get().Encrypt(std::string(bytes.begin(), bytes.end()));
    return {cipher.begin(), cipher.end()};
}

std::vector<std::uint8_t> PlayerPrefsModel::Decrypt(const std::vector<std::uint8_t>& bytes) {
    const std::string plain = Cipher::Get().Decrypt(std::string(bytes.begin(), bytes.end()));
    return {plain.begin(), plain.end()};
}

std::string PlayerPrefsModel::Encrypt(std::string_view text) {
    return crypto::ToBase64(Cipher::Get().Encrypt(text));
}

std::string PlayerPrefsModel::Decrypt(std::string_view text) {
    return Cipher::Get().Decrypt(crypto::FromBase64(text));
}

} // namespace palq
