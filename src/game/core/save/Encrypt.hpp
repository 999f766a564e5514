#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace palq {

/// AES for whoever needs it: over bytes with the build's key, and over texts with a password.
class Encrypt {
public:
    /// A failure, an empty array too, is logged and gives nothing.
    static std::optional<std::string> EncryptByteArray(std::string_view bytes);
    static std::optional<std::string> DecryptByteArray(std::string_view bytes);

    /// To Base64 text, and from it. A damaged text or a wrong password throws.
    static std::string EncryptString(std::string_view text, std::string_view password);
    static std::string DecryptString(std::string_view text, std::string_view password);
};

} // namespace palq
