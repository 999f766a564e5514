#pragma once

#include "services/AdNetwork.hpp"

namespace palq {

/// A network whose every ad is a panel marked as a test ad.
class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(std::string networkName) : name(std::move(networkName)) {}

    bool tablet = false;

    Options& Settings() override { return options; }
    void Initialize(Callback<const AdNetworkStatus&> done) override;
    std::shared_ptr<NetworkAd> CreateAd(AdFormat format) override;
    bool IsTablet() const override { return tablet; }
    float AdaptiveBannerHeight(float width) const override;

private:
    std::string name;
    Options options;
};

} // namespace palq
