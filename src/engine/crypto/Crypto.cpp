/*
 * Wraps OpenSSL's digests, key derivation and AES, and converts bytes to and from Base64 and
 * hexadecimal. The public functions are thin: digests go through one helper and both directions of
 * the cipher through another. Each output string is given its full size before the library writes
 * into it through a raw pointer, and is cut afterwards where the true length is smaller. Failed
 * checks all end in an Error thrown by Require.
 */
#include "engine/crypto/Crypto.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace palq::crypto {
namespace {

constexpr std::size_t kAesBlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The string must already have the size that will be written, since the library cannot grow it.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool holds, const char* complaint) {
    if (!holds) {
        throw Error(complaint);
    }
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr), "The digest is unavailable");
    return digest;
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets the key and vector as bare pointers and reads as many bytes as the cipher
    // needs, so the lengths are checked first.
    Require((key.size() == 16 || key.size() == 32) && iv.size() == kAesBlockSize, "Wrong length of key or vector");
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 16 bytes of input become 32, and 5 become 16.
    std::string output(input.size() + kAesBlockSize, '\0');
    int size = 0;
    int lastSize = 0;
    Require(context &&
                EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), static_cast<int>(direction)) &&
                EVP_CipherUpdate(context.get(), Out(output), &size, In(input), SizeOf(input)) &&
                EVP_CipherFinal_ex(context.get(), Out(output) + size, &lastSize),
            "The data is damaged, or the key is wrong");
    // The final call writes behind what the update wrote, so the two sizes together are the true
    // length.
    output.resize(size + lastSize);
    return output;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha1(std::string_view bytes) {
    return Digest(bytes, EVP_sha1());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), SizeOf(password), In(salt), SizeOf(salt), iterations, SizeOf(key),
                                   Out(key)),
            "The key cannot be derived");
    return key;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(Direction::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(Direction::Decrypt, cipher, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    // The encoder also writes a closing zero byte, hence the one extra: 5 bytes need 8 characters
    // and get room for 9, and the resize drops the last.
    std::string text(((bytes.size() + 2) / 3 * 4) + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    // The library takes padding anywhere, and decodes it as zero bytes.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    // Everything from the first equals sign on counts as padding, so "QQ=A" is refused because
    // "=A" is none.
    Require(text.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "=="), "Not Base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    Require(text.empty() || EVP_DecodeBlock(Out(bytes), In(text), SizeOf(text)) == SizeOf(bytes), "Not Base64");
    // The decoder counts padding as bytes: "QQ==" decodes to 3, of which 1 is kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string FromHex(std::string_view text) {
    Require(text.size() % 2 == 0, "Not hexadecimal");
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const char* digits = &text[2 * index];
        // Parsing must consume both digits; "4g" stops after the first and is refused.
        Require(std::from_chars(digits, digits + 2, Out(bytes)[index], 16).ptr == digits + 2, "Not hexadecimal");
    }
    return bytes;
}

} // namespace palq::crypto
