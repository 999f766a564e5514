/*
 * Plays the part of an ad network's ad with panels of the game's own, and reports the same kinds
 * of events to its listeners. Load settles whether there is an ad; Show then turns a banner on or
 * runs a full-screen sheet that pauses the game until the ad ends. The Switchboard's outcome for
 * ads decides which path is taken, failures included. Callbacks that come later are made by
 * Holding, and events pass through Report, which falls silent once the ad is destroyed.
 */
#include "services/local/LocalAd.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"
#include "engine/text/Text.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"
#include "services/local/LocalTexts.hpp"
#include "services/local/Sheet.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr LocalService kService = LocalService::Ads;
constexpr int kBannerDepth = 900;
constexpr double kRevenue = 0.01;

/// By AdPosition: towards which edges of the screen a banner is pushed.
constexpr std::array<Vec2, 7> kBannerSides{{{0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}}};

bool HasFill() {
    return !Switchboard::Fails(kService) && Switchboard::Get(kService) != Outcome::NoFill;
}

void SetGamePaused(bool paused) {
    Engine::Current().SetPaused(PauseReason::FullScreenAd, paused);
}

/// Keeps the banner's mark in the language of the game's text, which the player may change while it shows.
class BannerMark : public Component {
private:
    // The language starts out empty, so the first frame normally sets the text once more; after
    // that it is set only on a change.
    void OnFrame() override {
        if (language != TextLanguage()) {
            language = TextLanguage();
            Object().Get<ui::Label>()->Text = LocalText("ad.mark");
        }
    }

    std::string language;
};

} // namespace

LocalAd::LocalAd(std::string networkName, AdFormat format)
    : details{.format = format, .networkName = std::move(networkName), .placement = "test"} {}

// The action usually captures a plain this, and the shared pointer beside it keeps that valid
// until the callback is dropped. The ad must therefore be owned by a shared_ptr, as CreateAd makes
// it; otherwise shared_from_this throws.
template <class Action>
Callback<> LocalAd::Holding(Action action) {
    return Unowned{[self = shared_from_this(), action] { action(); }};
}

void LocalAd::Report(const Event& event, std::string message, double revenue) const {
    if (destroyed) {
        return;
    }
    // The message and revenue go into a copy, so they do not linger in the details for the next
    // event.
    AdEvent report = details;
    report.message = std::move(message);
    report.revenue = revenue;
    // A listener that fails must not keep the ad from reporting its close.
    Guarded("An ad's event", [&] { event(report); });
}

void LocalAd::ReportImpression() {
    Report(Displayed);
    Report(Paid, "paid", kRevenue);
}

// Fill is decided at the call, not when the answer comes. A load without fill leaves the loaded
// flag as it was, so an ad from an earlier load stays available. A successful one makes a new
// impression due, even for a banner that is already showing.
void LocalAd::Load(const std::string& unitId) {
    details.unitId = unitId;
    Switchboard::Answer(kService, Holding([this, filled = HasFill()] {
                            if (!filled) {
                                Report(FailedToLoad, "No fill");
                                return;
                            }
                            loaded = true;
                            impressionPaid = false;
                            RefreshBanner();
                            Report(Loaded, "loaded");
                        }));
}

// Fill is asked for again here, so a loaded ad becomes unavailable when the Switchboard is turned
// to a failure or to no fill.
bool LocalAd::IsLoaded() const {
    return loaded && !destroyed && HasFill();
}

void LocalAd::Show() {
    if (details.format == AdFormat::Banner) {
        bannerWanted = true;
        RefreshBanner();
    } else if (details.format != AdFormat::Native) {
        ShowFullScreen();
    }
}

// Callbacks that are still under way may run after this. They find no banner to refresh, and
// Report drops their events.
void LocalAd::Destroy() {
    destroyed = true;
    if (banner) {
        banner->SetActive(false);
        std::exchange(banner, nullptr)->Destroy();
    }
}

// Full-screen ads

void LocalAd::ShowFullScreen() {
    // This must be read before the flag is cleared below. Clearing it uses the ad up, even when
    // showing fails, so each show needs a load of its own.
    const bool canShow = IsLoaded() && Switchboard::Get(kService) != Outcome::ShowError;
    loaded = false;
    SetGamePaused(true);
    if (!canShow) {
        // The pause is lifted in the same callback that reports the failure, so a caller sees the
        // same order as with an ad that was shown.
        Engine::Current().Complete(Holding([this] {
            SetGamePaused(false);
            Report(FailedToShow, "The ad cannot be shown");
        }));
    } else if (Switchboard::Get(kService) == Outcome::Cancelled) {
        // No sheet opens here: the ad counts as closed early, and its impression is still paid.
        EndFullScreen(false);
    } else {
        Sheet& sheet = Sheet::Open("AdSheet", LocalText("ad.mark"), true);
        sheet.StartRoutine(Play(sheet));
    }
}

// The routine itself has only a plain this; the Holding callbacks in the sheet's choices are what
// own the ad. Until the countdown ends the only choice is to close early, which earns no reward.
Routine LocalAd::Play(Ref<Sheet> sheet) {
    const bool rewarded = details.format == AdFormat::Rewarded;
    sheet->AddText(LocalText("ad.break"), Sheet::Look::Title);
    sheet->AddPicture("mascot-happy", 320);
    const Ref<ui::Label> status = sheet->AddText("", Sheet::Look::Body);
    sheet->SetChoices({{"AdClose", LocalText(rewarded ? "ad.closeWithoutReward" : "ad.skip"),
                        Holding([this] { EndFullScreen(false); }), false}});

    // With three seconds the text shows 3, 2 and 1, each for a second, before the finishing choice
    // replaces the early one.
    for (int left = kSeconds; left > 0; --left) {
        status->Text = LocalText(rewarded ? "ad.rewardIn" : "ad.endsIn", std::to_string(left));
        co_await Seconds(1);
    }
    status->Text = LocalText(rewarded ? "ad.rewardEarned" : "ad.thanks");
    sheet->SetChoices(
        {{"AdFinish", LocalText(rewarded ? "ad.collect" : "ad.continue"), Holding([this] { EndFullScreen(true); })}});
}

// The game is resumed before any listener hears of the end, and outside Report, so an ad destroyed
// while it showed still lifts its pause. The reward comes before Closed, so a listener can settle
// it by the time the ad closes.
void LocalAd::EndFullScreen(bool watched) {
    Engine::Current().Complete(Holding([this, watched] {
        SetGamePaused(false);
        ReportImpression();
        if (watched && details.format == AdFormat::Rewarded) {
            Report(RewardEarned, "reward");
        }
        Report(Closed, "closed");
    }));
}

// Banners

void LocalAd::Hide() {
    bannerWanted = false;
    RefreshBanner();
}

void LocalAd::SetLook(const BannerLook& look) {
    if (banner) {
        banner->SetActive(false);
        banner->Destroy();
    }
    bannerSize = look.size;
    banner = Sheet::AddLayer(Services::Device().IsInsideEditor() ? kDummyBannerName : "Banner", kBannerDepth);

    // Half of the space left over is the way from the centre to an edge. On a screen of 1000 by
    // 2000, a banner of 600 by 100 with side {0, -1} is placed at (0, -950), and its own half
    // height of 50 reaches the edge at -1000.
    const Vec2 place = kBannerSides.at(ToInt(look.position)) * (Screen::Size() - look.size) / 2.0f;
    SceneObject& strip = banner->AddChild("AdBanner", Vec3(place, 0));
    strip.Add<ui::Image>(Sprite("white-square"), look.size).Color = look.background;
    strip.Add<ui::Button>().Clicked.Add({this, &LocalAd::OnTapped});
    const TextStyle style{.size = 26, .weight = FontWeight::Bold, .color = Color::White().WithAlpha(0.75f)};
    SceneObject& mark = strip.AddChild("Mark");
    mark.Add<ui::Label>(LocalText("ad.mark"), style, look.size);
    mark.Add<BannerMark>();
    // The new banner takes over the state of the old one, and an impression already paid is not
    // paid again for a changed look.
    RefreshBanner();
}

// Load, Show, Hide and SetLook may come in any order; the banner shows once it exists, is wanted
// and is loaded.
void LocalAd::RefreshBanner() {
    if (!banner) {
        return;
    }
    banner->SetActive(bannerWanted && loaded);
    // The flag is exchanged only if the banner is active, so a hidden one keeps its impression
    // due. Hiding and showing again pays nothing until the next load.
    if (banner->IsActive() && !std::exchange(impressionPaid, true)) {
        Engine::Current().Complete(Holding([this] { ReportImpression(); }));
    }
}

// Serves banners and native ads alike. Closing the sheet reports Collapsed and Closed, the
// counterparts of the events sent here.
void LocalAd::OnTapped() {
    Report(Clicked);
    Report(Expanded);
    Sheet& sheet = Sheet::Open("AdSheet", LocalText("ad.mark"));
    sheet.AddText(LocalText("ad.advertiser"), Sheet::Look::Body);
    sheet.SetChoices({{"AdClose", LocalText("close"), Holding([this] {
                           Report(Collapsed);
                           Report(Closed, "closed");
                       })}});
}

// Native ads

const NativeAdContent& LocalAd::Content() const {
    // In the language of the moment.
    content = {.icon = "item-star",
               .images = {"mascot-happy"},
               .adChoicesLogo = "glyph-info",
               .headline = LocalText("ad.headline"),
               .body = LocalText("ad.body"),
               .advertiser = LocalText("ad.network"),
               .callToAction = LocalText("ad.learnMore")};
    // Each call overwrites this member, so a reference from an earlier call shows the new texts
    // too.
    return content;
}

// False means that there is no ad to register for. Other parts than the call to action are
// accepted without becoming tappable.
bool LocalAd::Register(NativeAdPart part, SceneObject& view) {
    if (!loaded || destroyed) {
        return false;
    }
    const Ref<ui::Button> button = view.Get<ui::Button>();
    const Callback<> tapped{this, &LocalAd::OnTapped};
    // A view may be registered repeatedly; without the check for the same callback, one tap would
    // be reported several times.
    if (part == NativeAdPart::CallToAction && button && !button->Clicked.Contains(tapped)) {
        button->Clicked.Add(tapped);
    }
    return true;
}

} // namespace palq
