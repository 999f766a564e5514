#pragma once

#include <cstdint>

#include "messaging/Events.hpp"

namespace palq {

class GameSettings;

struct NativeAdViewModelProperties {
    Ref<palq::GameSettings> GameSettings;
    Ref<BoolVariable> UseNativeAd;
    /// A command that is left empty is never handled.
    Ref<GameEvent> Load;
    Ref<GameEvent> Refresh;
    Ref<GameEvent> Show;
};

/// Loads and shows the native ad of the result popup, and keeps it from being reloaded too often.
class NativeAdViewModel : public BaseVariable<NativeAdViewModelProperties> {
public:
    void RaiseRuntimeInitializeEvent() override;

private:
    /// Logs the command, and tells whether native ads are on.
    bool Accept(std::string_view command) const;
    void OnLoad();
    void OnRefresh();
    void OnShow() const;

    /// In ticks of the local clock.
    std::int64_t loadTime = 0;
};

} // namespace palq
