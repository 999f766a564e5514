/*
 * Makes the simulated ads and answers initialization from the Switchboard's state for ads, read at
 * the time of the call.
 */
#include "services/local/LocalAdNetwork.hpp"

#include "services/local/LocalAd.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {

void LocalAdNetwork::Initialize(Callback<const AdNetworkStatus&> done) {
    const bool reached = !Switchboard::Fails(LocalService::Ads);
    const MediationState state = reached ? MediationState::Ready : MediationState::NotReady;
    Switchboard::Answer(LocalService::Ads, std::move(done), AdNetworkStatus{reached, {{"LocalAdNetwork", state}}});
}

std::shared_ptr<NetworkAd> LocalAdNetwork::CreateAd(AdFormat format) {
    return std::make_shared<LocalAd>(name, format);
}

// A width of 320 gives a height of 40; from 720 upwards the height stays at 90.
float LocalAdNetwork::AdaptiveBannerHeight(float width) const {
    constexpr float kAspect = 8;
    constexpr float kTallest = 90;
    return std::min(width / kAspect, kTallest);
}

} // namespace palq
