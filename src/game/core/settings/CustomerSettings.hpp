#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"
#include "game/core/settings/TargetPlatform.hpp"

namespace palq {

/// The game's page in one platform's store.
struct ApplicationLocationUrl {
    TargetPlatform Platform = TargetPlatform::Android;
    std::string Url;

    PALQ_JSON_FIELDS(Platform, Url)
};

/// The addresses of support, the legal texts and the store pages.
class CustomerSettings : public Asset {
public:
    /// Empty for a platform that has none.
    std::string GetApplicationUrl(TargetPlatform platform) const;

    std::string DeveloperDescription;
    std::string PrivacyPolicyUrl;
    std::string TermsOfServiceUrl;
    std::string HelpEmailAddress = "support@palq.example";
    /// "device_information" in it is replaced before it is opened.
    std::string HelpDeskUrl = "https://palq.example/help?device=device_information";
    std::vector<ApplicationLocationUrl> ApplicationLocationUrls;

    PALQ_JSON_FIELDS(DeveloperDescription, PrivacyPolicyUrl, TermsOfServiceUrl, HelpEmailAddress, HelpDeskUrl,
                     ApplicationLocationUrls)
};

} // namespace palq
