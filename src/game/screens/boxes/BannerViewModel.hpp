#pragma once

#include "engine/scene/Component.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "messaging/Events.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {

/// Opens the link of one of the game's own banners, and reports that.
class BannerViewModel : public Component {
public:
    Ref<StringEvent> OpenBannerUrlCommand;

private:
    void OnCreate() override { OpenBannerUrlCommand->RegisterListener({this, &BannerViewModel::Open}); }

    void Open(const std::string& url) const {
        FirebaseManager::Instance().Log(FirebaseEventName::CustomBannerOpen,
                                        {{FirebaseEventParameterName::BannerUrl, url}});
        Services::Device().OpenAddress(url);
    }
};

/// Marks such a banner, whose showing is left to its screen.
class BannerView : public Component {
public:
    void SetVisible(bool /*visible*/) {}
};

} // namespace palq
