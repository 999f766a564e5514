#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.hpp"

namespace palq::toolkit {

/// Asks for an interstitial at every so many starts of a component in its place, counted through the run.
class ShowInterstitialAd : public Component {
public:
    static inline Ref<ShowInterstitialAd> Instance;

    int startsPerShow = 1;
    bool showOnFirstStart = true;
    float delay = 0;
    /// Destroys its object when there is another.
    bool singleTon = true;

private:
    static inline Static<std::map<std::string, int>> loadsDict;

    void OnStart() override;
    Routine CountStart();
    std::string PlaceId() const;
};

class ShowRewardedAd : public Component {
public:
    std::string adName = "default";
    CallbackList<> CompleteEvent;
    CallbackList<> FailedEvent;

    void Show();
};

} // namespace palq::toolkit
