#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"
#include "game/platform/ads/AdSettings.hpp"
#include "game/platform/ads/BaseAd.hpp"

namespace palq {

/// An adapter for a network that the game is not connected to. It can be configured and listed in a strategy, but it
/// never has an ad.
class InactiveAd : public BaseAd {
public:
    // Set by the scene.
    Ref<VendorAdSettings> AndroidSettings;
    Ref<VendorAdSettings> IOSSettings;
    Ref<VendorAdSettings> TestSettings;

    bool IsReady(AdType type) const override;
    void Init() override;
    void Show(AdType type, const std::string& location, const AdAction& rewardedAction,
              const AdAction& closedAction) override;

    /// For the network to call when it has started.
    void OnInitializationComplete() const;

protected:
    struct Placement {
        std::string name;
        std::string unitId;
    };

    virtual Placement& LastPlacement() = 0;

private:
    std::string Advertisement() const;
    const std::string& UnitIdOf(AdType type) const;
    bool IsUnitReady(const std::string& unitId) const;
    void ShowAdPlacement(const std::string& unitId);

    Ref<VendorAdSettings> currentPlatformSettings;
    std::vector<std::string> readyUnitIds;
};

/// Gives each inactive adapter statics of its own.
template <class Adapter>
class InactiveAdOf : public InactiveAd {
public:
    static inline Ref<Adapter> Instance;

    static void Reset() { Log::Debug("{}::Reset", TypeName(typeid(Adapter))); }

private:
    void OnCreate() override { Instance = static_cast<Adapter*>(this); }
    Placement& LastPlacement() override { return lastPlacement; }

    static inline Static<Placement> lastPlacement;

    // Only Adapter derives from it.
    InactiveAdOf() = default;
    friend Adapter;
};

class VendorAds final : public InactiveAdOf<VendorAds> {};
class VendorMediationAds final : public InactiveAdOf<VendorMediationAds> {};

} // namespace palq
