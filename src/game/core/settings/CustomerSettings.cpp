#include "game/core/settings/CustomerSettings.hpp"

#include "engine/core/Find.hpp"

namespace palq {

std::string CustomerSettings::GetApplicationUrl(TargetPlatform platform) const {
    const ApplicationLocationUrl* page =
        FindFirst(ApplicationLocationUrls, &ApplicationLocationUrl::Platform, platform);
    return page ? page->Url : "";
}

} // namespace palq
