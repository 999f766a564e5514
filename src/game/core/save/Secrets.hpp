#pragma once

/// The secrets that the build was configured with (cmake/Secrets.cmake). They are never logged.
namespace palq::secrets {

extern const char* const kKeyNamePassPhrase;
extern const char* const kValuePassPhrase;
/// In hexadecimal.
extern const char* const kDerivationSalt;
extern const char* const kUtilityKey;

} // namespace palq::secrets
