/*
 * Builds the popup with a match's result, and a stage clear popup that has no widgets of its own.
 * BuildResultPopup adds GameResultPopup first and passes it to the helpers, which fill its fields
 * with stars, score, reward, buttons and the place for a native ad. The stars run as a chain: each
 * star's landing clip calls back through its relay, for the effects when it lands and for the next
 * star at its end. What has to be put right when the popup opens hangs on OnInit: the praise is
 * hidden, the choices are laid out and the ad's place is switched.
 */
#include "engine/motion/Animator.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/NativeAdViewModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/ads/NativeAdTargetPin.hpp"
#include "game/screens/match/GameResultPopup.hpp"
#include "game/screens/match/GoldBoxPopup.hpp"
#include "game/screens/match/StageClearPopup.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "scenes/flow/MatchPopups.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;
using AdType = AdSystem::AdType;

constexpr int kTextNext = 23;
constexpr int kTextReplay = 204;
/// For one star; two more follow.
constexpr int kTextFirstPraise = 920010;
constexpr int kTextScore = 920013;
constexpr int kTextReward = 920014;
constexpr int kTextNewBest = 920015;
constexpr int kTextDone = 920016;

// Used for the frame and for the crest, which measures from the frame's upper edge.
constexpr Vec2 kFrameSize{kPopupWidth, 740};

// Where a star and its empty socket stand in the body. The tilt is in degrees, and the size also
// sets how far the star's burst spreads.
struct StarPlace {
    Vec2 at;
    float size;
    float tilt;
};

// From left to right, the middle one higher and larger. The array takes its length from kStars: if
// that grew, the places not written here would be all zero, which means a star of size 0 in the
// middle of the body.
constexpr std::array<StarPlace, GameResultPopup::kStars> kStarPlaces{
    {{{-156, 168}, 148, 14}, {{0, 192}, 184, 0}, {{156, 168}, 148, -14}}};

/// Slams into its socket, and then calls for the next.
SceneObject& AddStar(GameResultPopup& result, SceneObject& body, const StarPlace& place) {
    using Relay = GameResultStarAnimator;
    constexpr float kLandsAt = 0.22f;
    constexpr float kEndsAt = 0.45f;
    ui::Image& picture = AddIcon(body, "big-star", place.at, place.size);
    SceneObject& star = picture.Object();
    // The relay sits on the star's own object, so the clip's callbacks into it last as long as the
    // star does.
    auto& relay = star.Add<Relay>();
    relay.m_gameresultpop = result;
    // The star comes in at 2.8 times its size and turned 80 degrees too far. At 0.22 it hits the
    // socket, squeezed to 0.88, swells to 1.1 and rests at 0.45. The effect and the gold are tied
    // to the hit, but the next star is called only at the end, so two stars are never in flight
    // through this chain at once.
    star.Add<Animator>().AddState(
        "Land", Clip()
                    .Scale(star, {{0, 2.8f}, {kLandsAt, 0.88f, Ease::InQuad}, {0.32f, 1.1f}, {kEndsAt, 1}})
                    .Turn(star, {{0, place.tilt + 80}, {kLandsAt, place.tilt, Ease::InQuad}})
                    .Fade(picture, {{0, 0}, {0.1f, 1}})
                    .Event(kLandsAt, {&relay, &Relay::starEffect})
                    .Event(kLandsAt, {&relay, &Relay::GoldPlusAni})
                    .AtEnd({&relay, &Relay::NextSartAni}));
    return star;
}

// Fills the popup's arrays by star index, all of them with kStars entries, from left to right.
void AddStars(GameResultPopup& result, SceneObject& body) {
    constexpr float kGoldY = 84;
    ui::Image& glow = AddImage(body, "soft-glow", kStarPlaces[1].at, {520, 300});
    glow.Color = Color::Hex(0xffd24a);
    Pulse(glow.Object(), 1.12f);
    result.GoldSpriteEffect = glow.Object();

    // All sockets are added before the first star. A star that flies in oversized then passes over
    // its neighbours' sockets and not beneath them.
    for (const StarPlace& place : kStarPlaces) {
        AddIcon(body, "big-star-empty", place.at, place.size).Object().SetLocalEulerAngles({0, 0, place.tilt});
    }
    result.ShowRewardGoldOfStar = true;
    for (int star = 0; star < GameResultPopup::kStars; ++star) {
        const StarPlace& place = kStarPlaces[star];
        // The coin covers -36 to 0 around the star's centre line and the amount 2 to 62, so the
        // pair looks roughly centred below the star.
        result.rewardgoldlist[star] = AddIcon(body, "item-coin", {place.at.x - 18, kGoldY}, 36).Object();
        result.rewardgoldtxtlist[star] =
            AddLabel(body, "", OnCream(26, TextAlign::Left), {place.at.x + 32, kGoldY}, {60, 36});
        result.m_resultstar[star] = AddStar(result, body, place);
        result.effectstar[star] = AddBurst(body, "twinkle", place.at, 18, 56, place.size);
    }
}

/// A word that grows warmer with each star.
void AddPraise(GameResultPopup& result, SceneObject& body, Vec2 at) {
    ui::Label& praise = AddLabel(body, "", OnColor(Hue::Pink, 52), at, {450, 70});
    PopIn(praise.Object());
    // Without this, a popup that opens again would start with the praise of the last result.
    result.OnInit.Add({&praise, [&praise] { praise.Object().SetActive(false); }});
    result.OnStageGetStartEvent = Asset::Create<IntegerEvent>("Result.StarLanded");
    // The star's number counts from 1: the first plays AFX_PropsStar1 with text 920010, the third
    // AFX_PropsStar3 with 920012. A 4 would run into 920013, the caption of the score.
    When(result.Object(), result.OnStageGetStartEvent,
         {&praise, [&praise](int star) {
              PerRun<SoundAssets>().PlaySfx->Raise(fmt::format("AFX_PropsStar{}", star));
              praise.Text = LocalizedText(kTextFirstPraise + star - 1);
              praise.Object().SetActive(true);
              // From the second star on the word is already active, so showing it again would not
              // replay its pop. The rebind starts it over, and needs the Animator that PopIn has
              // put on the label.
              praise.Object().Get<Animator>()->Rebind();
          }});
}

void AddScore(GameResultPopup& result, SceneObject& body, Vec2 at) {
    SceneObject& well = AddWell(body, at, {252, 116}).Object();
    Localized(AddLabel(well, "", Caption(), {0, 32}, {220, 32}), kTextScore);
    result.myscore = AddLabel(well, "", OnCream(52), {0, -14}, {224, 64});

    SceneObject& badge = AddGroup(well, "NewBest", {-122, 46});
    badge.SetLocalEulerAngles({0, 0, 12});
    AddImage(badge, "flag-red", {}, {136, 56});
    Localized(AddLabel(badge, "", OnColor(Hue::Red, 24), {0, 3}, {96, 32}), kTextNewBest);
    PopIn(badge);
    // The sound hangs on the badge being shown, so the popup has only to activate newscore.
    PlayWhenShown(badge, "AFX_PropsStatusChange");
    result.newscore = badge;
    // The burst belongs to the well and not to the badge, so it takes neither the badge's tilt nor
    // its scaling.
    result.m_newscoreeffect.emplace_back(AddBurst(well, "twinkle", badge.LocalPosition(), 14, 44, 110));
}

void AddReward(GameResultPopup& result, SceneObject& body, Vec2 at) {
    SceneObject& well = AddWell(body, at, {204, 116}).Object();
    Localized(AddLabel(well, "", Caption(), {0, 32}, {176, 32}), kTextReward);
    // Coin and amount share a group, so that scaling it swells both and leaves the caption alone.
    result.m_scaleani = AddGroup(well, "Gold", {0, -14});
    AddIcon(*result.m_scaleani, "item-coin", {-52, 0}, 60);
    result.rewardgold = AddLabel(*result.m_scaleani, "", OnCream(48), {32, 0}, {104, 60});
}

void AddAdBonus(GameResultPopup& result, SceneObject& body, Vec2 at) {
    constexpr Vec2 kSize{204, 64};
    result.AdObj = AddGroup(body, "AdBonusPlace", at);
    const PillButton bonus = AddPillButton(*result.AdObj, "AdBonus", Hue::Purple, "", {},
                                           {&result, &GameResultPopup::OnAdditionalCoinButtonClick}, kSize);
    bonus.AddLeadingIcon("glyph-video");
    bonus.label.Style.size = 34;
    result.AdButtonText = bonus.label;
    Pulse(bonus.button.Object(), 1.07f);

    // Larger than the button at the height of its pulse, where it may have stopped.
    ui::Image& cover = AddImage(*result.AdObj, "white-rounded", {}, kSize + Vec2(20, 8));
    cover.Color = kCream;
    cover.Color.a = 0.72f;
    // The cover is see-through, but it catches the taps meant for the button below.
    cover.Solid = true;
    result.AdCoverObj = cover.Object();

    // Placed in the body and not under AdObj, so the coins still fly if the popup hides the
    // button's place.
    result.IncreaseGoldEffectByAds = AddCoinFountain(body, at, 24);
    PlayWhenShown(result.IncreaseGoldEffectByAds->Object(), "AFX_PropsGetCoin");
}

// Lays out replay, leave and next in a grid. The popup gets each cell's object and can switch it
// on or off by itself.
void AddChoices(GameResultPopup& result, SceneObject& body, Vec2 at) {
    SceneObject& row = AddGrid(body, "Choices", at, kPillSize + 8.0f).Object();
    const auto addChoice = [](SceneObject& parent, const char* name, Hue hue, int text, Callback<> onClick) {
        const PillButton choice = AddPillButton(parent, name, hue, "", {}, std::move(onClick));
        Localized(choice.label, text);
        return &choice.button.Object();
    };
    result.restart = addChoice(row, "Replay", Hue::Orange, kTextReplay, {&result, &GameResultPopup::RestartMatch});
    result.LeaveLevelButton = addChoice(row, "Leave", Hue::Green, kTextDone, {&result, &GameResultPopup::PlayExit});
    // The next button and its cover share one cell of the grid. Added to the row directly, the
    // cover would take a cell of its own.
    result.nextlevel = AddGroup(row, "NextPlace");
    addChoice(*result.nextlevel, "Next", Hue::Green, kTextNext, {&result, &GameResultPopup::NextLevel});

    // A stone copy of the button with the same word. It is solid, so while it is shown the button
    // under it can't be pressed.
    ui::Image& cover = AddImage(*result.nextlevel, "pill-stone", {}, kPillSize);
    cover.Solid = true;
    Localized(AddLabel(cover.Object(), "", OnColor(Hue::Stone, 43), {0, 7}, {184, 61}), kTextNext);
    result.NextLevelCover = cover.Object();
    // The row is laid out afresh when the popup opens, since the cells in use may differ from one
    // result to the next.
    result.OnInit.Add({row.Get<ui::Grid>(), &ui::Grid::Reposition});
}

/// The mascot among sweets, behind the ribbon.
void AddCrest(const PopupFrame& frame) {
    struct Sweet {
        const char* sprite;
        Vec2 at;
        float size;
        float tilt;
    };
    constexpr std::array<Sweet, 4> kSweets{{{"gem6", {-196, 48}, 76, 20},
                                            {"gem2", {-128, 68}, 84, 10},
                                            {"gem1", {128, 68}, 84, -10},
                                            {"gem3", {196, 52}, 76, -20}}};
    AddPeekingMascot(frame, kFrameSize.y, "mascot-cheering");
    for (const auto& [sprite, at, size, tilt] : kSweets) {
        // Places are measured from the frame's upper edge at 740 / 2 = 370: the first sweet, at
        // 48, stands at 418 in the body.
        SceneObject& sweet = AddIcon(frame.body, sprite, at + Vec2(0, kFrameSize.y / 2), size).Object();
        sweet.SetLocalEulerAngles({0, 0, tilt});
        // Each sweet goes to the very back in turn, so the later ones lie behind the earlier ones
        // and all of them behind the frame's content.
        sweet.SetSiblingIndex(0);
    }
}

// Prepares the place for a native ad and links the popup's two ad callbacks to the events of the
// ad's view model.
void AddNativeAd(GameResultPopup& result, SceneObject& body, Vec2 at) {
    result.UseNativeAd = PerRun<ShellAssets>().UseNativeAd;
    result.NativeAdPosition = AddGroup(body, "NativeAd", at);
    result.NativeAdPosition->Add<NativeAdTargetPin>().PinName = "Result";
    // A view that was shown before the player paid to be rid of ads would still be under the pin.
    result.OnInit.Add(
        {&result, [&result] { result.NativeAdPosition->SetActive(result.BGForNativeAdsLayout->IsActive()); }});

    const NativeAdViewModelProperties ad{.GameSettings = PerRun<SettingsAssets>().Game,
                                         .UseNativeAd = result.UseNativeAd,
                                         .Refresh = Asset::Create<GameEvent>("NativeAd.Refresh"),
                                         .Show = Asset::Create<GameEvent>("NativeAd.Show")};
    MakeVariable<NativeAdViewModel>("NativeAd", ad);
    // If no native ad is ready, the request is dropped without a word and Show is not raised. The
    // event is copied into the handler because ad is a local.
    result.OnShowNativeAd.Add({ad.Show, [show = ad.Show] {
                                   if (AdSystem::Instance->IsReady(AdType::Native)) {
                                       show->Raise();
                                   }
                               }});
    // Added ahead of the refresh, so that the old ad is hidden before a new one is asked for.
    result.OnRefreshNativeAd.Add([] { AdSystem::Instance->Hide(AdType::Native); });
    result.OnRefreshNativeAd.Add({ad.Refresh, &GameEvent::Raise});
}

} // namespace

// Skip is set and nothing is built to look at.
void BuildStageClearPopup(SceneObject& popup) {
    popup.Add<StageClearPopup>().Skip = true;
}

void BuildResultPopup(SceneObject& popup) {
    constexpr float kRaysSize = 1500;
    constexpr Color kRaysColor = Color::Hex(0xffb8d8);
    const auto& assets = PerRun<FlowAssets>();
    auto& result = popup.Add<GameResultPopup>();
    result.GameSettings = PerRun<SettingsAssets>().Game;
    result.SingleAttempt = assets.SingleAttempt;
    result.OnExit = assets.LeaveResult;
    result.OnRestart = assets.Replay;
    result.OnNext = assets.NextLevel;

    // Everything lies in this one group, because the opening animation moves the body as a whole.
    SceneObject& body = AddGroup(popup, "Body");
    // Two backgrounds for two layouts. The one for ads is centred 130 higher, and its active state
    // also decides whether the ad's place is shown.
    result.BG = AddRays(body, {0, 150}, kRaysSize, kRaysColor).Object();
    result.BGForNativeAdsLayout = AddRays(body, {0, 280}, kRaysSize, kRaysColor).Object();
    AddConfetti(body);
    AddNativeAd(result, body, {0, -468});

    // The popup lowers its layout by 30 over an ad, and by 164 without one.
    result.ReusltLayout = AddGroup(body, "Layout");
    const PopupFrame frame =
        AddPopupFrame(*result.ReusltLayout, "", kFrameSize, {&result, &GameResultPopup::PlayExit}, {0, 92});
    result.titletxt = frame.title;
    AddCrest(frame);
    AddStars(result, frame.body);
    AddPraise(result, frame.body, {0, 32});
    AddScore(result, frame.body, {-108, -68});
    AddReward(result, frame.body, {132, -68});
    AddChoices(result, frame.body, {0, -262});
    AddAdBonus(result, frame.body, {132, -168});
    // Shares the line at -168 with the gold box on its left and the ad button on its right.
    result.rewardgoldBonus = AddLabel(frame.body, "", OnColor(Hue::Gold, 42), {-70, -168}, {130, 56});
    result.Popup = AddGoldBox(frame.body, {-180, -168}, popup);

    AnimateAsParent(popup, body);
    PlayWhenShown(popup, "JGL_LevelClear");
}

} // namespace palq
