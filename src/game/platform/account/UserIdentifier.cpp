/*
 * Keeps one id for the installation in the preferences: the first request makes a GUID and stores
 * it, and later requests return the stored one.
 */
#include "game/platform/account/UserIdentifier.hpp"

#include "engine/core/Guid.hpp"
#include "engine/storage/Preferences.hpp"

namespace palq {
namespace {

constexpr std::string_view kKey = "DeviceUuid";
// An id stored with this very text would be taken for missing and replaced.
constexpr std::string_view kAbsent = "null";

} // namespace

std::string UserIdentifier::GetPseudoDeviceId() {
    std::string uuid = Preferences::GetString(kKey, kAbsent);
    if (uuid == kAbsent) {
        uuid = NewGuid();
        SetDeviceId(uuid);
    }
    return uuid;
}

void UserIdentifier::SetDeviceId(const std::string& uuid) {
    Preferences::SetString(kKey, uuid);
}

} // namespace palq
