#include "game/core/save/Secrets.hpp"

namespace palq::secrets {

const char* const kKeyNamePassPhrase = PALQ_KEY_NAME_PASS_PHRASE;
const char* const kValuePassPhrase = PALQ_VALUE_PASS_PHRASE;
const char* const kDerivationSalt = PALQ_DERIVATION_SALT;
const char* const kUtilityKey = PALQ_UTILITY_KEY;

} // namespace palq::secrets
