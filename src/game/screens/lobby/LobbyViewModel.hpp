#pragma once

#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Anchor.hpp"
#include "engine/ui/Root.hpp"
#include "messaging/Events.hpp"

namespace palq {

class CustomerSettings;
class DevelopmentSetting;
class GameModel;
class GameSettings;
class GpcReviewRequester;
class OSSettings;

PALQ_ENUM(NoticeType, None, AdFreeNotice, ReviewNotice);

/// What happens each time the player comes to the lobby: the banner and the room for it, at most one notice, and on a
/// first play the request to start the first level.
class LobbyViewModel : public Component {
public:
    // Set by the scene.
    Ref<BoolVariable> EnableNotice;
    Ref<IntegerVariable> CurrentLevel;
    /// Changes to the name of the NoticeType that opens, and straight back to "None".
    Ref<StringVariable> Notice;
    Ref<BoolVariable> FirstPlay;
    /// In layout units.
    Ref<FloatVariable> BannerWidth;
    Ref<FloatVariable> BannerHeight;
    Ref<BoolVariable> FirstLevelAutoStart;
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> RequestAdFreeCommand;
    Ref<GameEvent> ResizeCommand;
    Ref<BoolEvent> SetEnableNoticeCommand;
    Ref<palq::GameModel> GameModel;
    Ref<palq::GpcReviewRequester> GpcReviewRequester;
    Ref<CustomerSettings> Customer;
    Ref<palq::OSSettings> OSSettings;
    Ref<palq::GameSettings> GameSettings;
    Ref<palq::DevelopmentSetting> DevelopmentSetting;
    /// They slide down, one after another, to make room for the banner.
    std::vector<Ref<ui::Anchor>> Anchors;
    Ref<ui::Root> uiRoot;

    /// The banner takes room from the lobby.
    bool IsNotOverlayBannerShowing() const;
    /// An interstitial has closed since the ad-free offer was last considered.
    bool IsSawImpressionAds() const;
    bool IsForceAdsFreeAlarm() const;
    /// The review request has been seen and not answered.
    bool IsRemindingReview() const;
    /// The review request is due.
    bool IsImpressionReview() const;

private:
    void OnCreate() override;
    void Enter();
    void OnResize();
    void ShowOrHideBanner() const;
    void OpenDueNotice();
    void RequestReview() const;
    static void RequestAdFree();

    std::vector<Vec2> DefaultAnchorOffsets;
    int lastAutoImpressionAdsClosedCount = 0;
    int screenHeight = 0;
    Sequence sliding;
};

} // namespace palq
