#pragma once

#include <memory>

#include "engine/scene/Routine.hpp"
#include "services/AdNetwork.hpp"

namespace palq {

class Sheet;

/// A test ad of any format. One that fills the screen can be watched to its end, or closed early.
class LocalAd final : public NetworkAd, public Referable, public std::enable_shared_from_this<LocalAd> {
public:
    /// How long a full-screen ad takes to its end.
    static constexpr int kSeconds = 3;

    LocalAd(std::string networkName, AdFormat format);

    void Load(const std::string& unitId) override;
    bool IsLoaded() const override;
    void Show() override;
    void Destroy() override;

    void Hide() override;
    void SetLook(const BannerLook& look) override;
    Vec2 SizeInPixels() const override { return bannerSize; }

    const NativeAdContent& Content() const override;
    bool Register(NativeAdPart part, SceneObject& view) override;

private:
    /// A callback that keeps this ad alive.
    template <class Action>
    Callback<> Holding(Action action);
    void Report(const Event& event, std::string message = {}, double revenue = 0) const;
    void ReportImpression();

    void ShowFullScreen();
    Routine Play(Ref<Sheet> sheet);
    void EndFullScreen(bool watched);

    void RefreshBanner();
    void OnTapped();

    AdEvent details;
    bool loaded = false;
    bool impressionPaid = false;
    bool destroyed = false;

    Ref<SceneObject> banner;
    Vec2 bannerSize{};
    bool bannerWanted = false;
    mutable NativeAdContent content;
};

} // namespace palq
