/*
 * Fills the view of a native ad whenever it is enabled, from the state that AdMob holds at that
 * moment. OnEnable switches between the loading sign and the content and hands a real ad to Draw,
 * which writes texts and images into the widgets and registers them with the ad. A standard
 * exception on the way is logged and reported, and the view goes back to the loading sign.
 */
#include "game/platform/ads/AdMobNativeAd.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/platform/ads/AdMob.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {

void AdMobNativeAd::OnEnable() {
    const AdMob::AdMobNativeAd current = AdMob::Instance->GetCurrentNativeAd();
    Loading->SetActive(!current.loaded);
    if (!current.loaded) {
        return;
    }
    try {
        Log::Debug("AdMobNativeAd::load");
        Content->SetActive(true);
        if (current.Dummy) {
            return;
        }
        // The local copy shares ownership of the ad, so the ad outlives Draw even if AdMob drops
        // its own pointer meanwhile.
        if (current.Ad) {
            Draw(*current.Ad);
        } else {
            Log::Warning("NativeAd is null");
        }
    } catch (const std::exception& error) {
        Log::Error("exception: {}, trace: {}", error.what(), Describe());
        // Draw may have stopped halfway, so the partly filled content is hidden again.
        Content->SetActive(false);
        Loading->SetActive(true);
        FirebaseManager::Instance().Log(FirebaseEventName::AppError,
                                        {{FirebaseEventParameterName::Message, error.what()},
                                         {FirebaseEventParameterName::StackTrace, Describe()}});
    }
}

void AdMobNativeAd::Draw(NetworkAd& ad) const {
    // An empty value is skipped without a warning, because the ad did not supply that part. The
    // widgets are still written by the caller, which clears what an earlier ad left there.
    const auto track = [&ad](const std::string& value, NativeAdPart part, SceneObject& view, const char* failure) {
        if (!value.empty() && !ad.Register(part, view)) {
            Log::Warning("{}", failure);
        }
    };
    const NativeAdContent& content = ad.Content();

    AdIconTexture->SetSpriteName(content.icon);
    track(content.icon, NativeAdPart::Icon, AdIconTexture->Object(), "RegisterIconImage Failed");
    for (std::size_t index = 0; index < AdImageTextures.size(); ++index) {
        // The slots set the count, not the images. With three slots and one image, slot 0 gets it
        // and slots 1 and 2 get an empty name; images beyond the last slot are not drawn.
        AdImageTextures[index]->SetSpriteName(index < content.images.size() ? content.images[index] : "");
        ad.Register(NativeAdPart::Image, AdImageTextures[index]->Object());
    }
    AdChoiceTexture->SetSpriteName(content.adChoicesLogo);
    track(content.adChoicesLogo, NativeAdPart::AdChoicesLogo, AdChoiceTexture->Object(),
          "RegisterAdChoicesLogo Failed");

    HeadlineText->Text = content.headline;
    track(content.headline, NativeAdPart::Headline, HeadlineText->Object(), "RegisterHeadlineText Failed");
    BodyText->Text = content.body;
    track(content.body, NativeAdPart::Body, BodyText->Object(), "RegisterBodyText Failed");
    AdvertiserText->Text = content.advertiser;
    track(content.advertiser, NativeAdPart::Advertiser, AdvertiserText->Object(), "RegisterAdvertiserText Failed");
    CallToActionText->Text = content.callToAction;
    // The text goes into the label, but the object registered is CallToAction itself.
    track(content.callToAction, NativeAdPart::CallToAction, *CallToAction, "RegisterCallToAction Failed");
    Log::Debug("AdMobNativeAd::loaded");
}

} // namespace palq
