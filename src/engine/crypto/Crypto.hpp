#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// Digests, key derivation, a cipher and the text forms of bytes. Bytes are held in strings, as files and texts are.
namespace palq::crypto {

/// Input that cannot be decoded or deciphered, or a key of the wrong length.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// The first `length` bytes of PBKDF2 with HMAC-SHA1.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// AES in CBC mode with PKCS7 padding. The key has 16 or 32 bytes and the vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);
/// Two lowercase digits to a byte.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

} // namespace palq::crypto
