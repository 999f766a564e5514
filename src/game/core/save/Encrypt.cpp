/*
 * Encrypts and decrypts with AES. The byte array functions go through WithBuildKey, which turns
 * exceptions into a logged warning and an empty optional. The string functions go through
 * WithPassword and let exceptions out; they encrypt the text as UTF-16LE and carry the result as
 * Base64. Each pair shares one helper, so both directions use the same key and vector, and a
 * change to the derivation makes texts encrypted earlier unreadable.
 */
#include "game/core/save/Encrypt.hpp"

#include <stdexcept>

#include <iconv.h>

#include "engine/core/Log.hpp"
#include "engine/crypto/Crypto.hpp"
#include "game/core/save/Secrets.hpp"

namespace palq {
namespace {

using AesOperation = std::string (*)(std::string_view bytes, std::string_view key, std::string_view iv);

std::optional<std::string> WithBuildKey(AesOperation aes, std::string_view bytes, const char* whenEmpty) {
    const std::string_view encryptKey = secrets::kUtilityKey;
    const std::string_view encryptIV = encryptKey;
    try {
        if (bytes.empty()) {
            // Caught just below, so empty input ends like a failure of the cipher, with whenEmpty
            // as the logged message.
            throw std::invalid_argument(whenEmpty);
        }
        return aes(bytes, encryptKey, encryptIV);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

std::string Recoded(std::string text, const char* from, const char* to) {
    // Between UTF-8 and UTF-16 a text at most doubles.
    std::string recoded(2 * text.size(), '\0');
    char* input = text.data();
    char* output = recoded.data();
    std::size_t inputLeft = text.size();
    std::size_t outputLeft = recoded.size();

    iconv_t converter = iconv_open(to, from);
    // Without a converter nothing is consumed, and the check of inputLeft below reports it for a
    // text that is not empty.
    if (reinterpret_cast<std::intptr_t>(converter) != -1) {
        iconv(converter, &input, &inputLeft, &output, &outputLeft);
        iconv_close(converter);
    }
    // iconv stops at a sequence it cannot convert and leaves the rest counted in inputLeft.
    if (inputLeft > 0) {
        throw crypto::Error(fmt::format("The text is not {}", from));
    }
    // Cuts off the unused room: a three-byte UTF-8 letter gets 6 bytes, fills 2 as UTF-16, and the
    // 4 left over go.
    recoded.resize(recoded.size() - outputLeft);
    return recoded;
}

std::string Utf16(std::string_view text) {
    return Recoded(std::string(text), "UTF-8", "UTF-16LE");
}

/// The key and the vector come from PBKDF1 with SHA-1. Past its one block, a counter is put before the last round's
/// input.
std::string WithPassword(AesOperation aes, std::string_view bytes, std::string_view password) {
    constexpr int kIterations = 100;
    constexpr std::size_t kKeySize = 32;
    constexpr std::size_t kVectorSize = 16;

    const std::string salt = std::to_string(Utf16(password).size() / 2);
    std::string base = std::string(password) + salt;
    // Starts at 1 and so makes 99 rounds; the hash that opens the stream is the hundredth.
    for (int round = 1; round < kIterations; ++round) {
        base = crypto::Sha1(base);
    }
    std::string stream = crypto::Sha1(base);
    // SHA-1 gives 20 bytes and 48 are needed, so counters 1 and 2 bring the stream to 40 and then
    // 60; the last 12 go unused.
    for (int counter = 1; stream.size() < kKeySize + kVectorSize; ++counter) {
        stream += crypto::Sha1(std::to_string(counter) + base);
    }
    return aes(bytes, stream.substr(0, kKeySize), stream.substr(kKeySize, kVectorSize));
}

} // namespace

std::optional<std::string> Encrypt::EncryptByteArray(std::string_view bytes) {
    return WithBuildKey(crypto::AesEncrypt, bytes, "Encrypt Target Array");
}

std::optional<std::string> Encrypt::DecryptByteArray(std::string_view bytes) {
    return WithBuildKey(crypto::AesDecrypt, bytes, "Decrypt Target Array");
}

std::string Encrypt::EncryptString(std::string_view text, std::string_view password) {
    return crypto::ToBase64(WithPassword(crypto::AesEncrypt, Utf16(text), password));
}

std::string Encrypt::DecryptString(std::string_view text, std::string_view password) {
    return Recoded(WithPassword(crypto::AesDecrypt, crypto::FromBase64(text), password), "UTF-16LE", "UTF-8");
}

} // namespace palq
