/*
 * Answers each request for a banner, an interstitial or a rewarded ad with the same log line and
 * drops the callbacks it is given, so a caller must not wait for one to go on.
 */
#include "toolkit/ads/AdsControl.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/SingleInstance.hpp"
#include "toolkit/sound/SoundMaster.hpp"

namespace palq::toolkit {
namespace {

void LogRequest() {
    Log::Info("ADD ADDGADS sripting symbol in project settings");
}

} // namespace

void AdsControl::StopMusic() {
    // Where no SoundMaster exists this does nothing, and ResumeMusic makes the same test.
    if (SoundMaster::Instance) {
        SoundMaster::Instance->ForceStopMusic();
    }
}

void AdsControl::ResumeMusic() {
    if (SoundMaster::Instance) {
        SoundMaster::Instance->PlayCurrentMusic();
    }
}

void AdsControl::ShowInterstitial(const Callback<>& /*opened*/, const Callback<>& /*closed*/) const {
    LogRequest();
}

void AdsControl::ShowRewardedAd(const std::string& /*adName*/, const Callback<>& /*opened*/,
                                const Callback<>& /*closed*/, const RewardCallback& /*rewarded*/) const {
    LogRequest();
}

void AdsControl::ShowBanner() const {
    LogRequest();
}

void AdsControl::HideBanner() const {
    LogRequest();
}

void AdsControl::OnCreate() {
    ClaimInstance(*this);
}

} // namespace palq::toolkit
