/*
 * Connects a scene's events to SoundSystemImpl. Stop and effect requests are passed on at once,
 * while a music request first waits in a routine until the current fade is over.
 */
#include "game/core/sound/SoundSystem.hpp"

#include "engine/audio/AudioListener.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "messaging/Events.hpp"

namespace palq {

void SoundSystem::OnCreate() {
    constexpr float kFirstCheckSeconds = 1;
    constexpr float kCheckPeriodSeconds = 2;

    MusicLoop->SetValue(false);
    SfxLoop->SetValue(false);
    PlayMusic->RegisterListener({this, &SoundSystem::OnPlayMusic});
    StopMusic->RegisterListener({this, &SoundSystem::OnStopMusic});
    PlaySfx->RegisterListener({this, &SoundSystem::OnPlaySfx});
    CallRepeatedly(kFirstCheckSeconds, kCheckPeriodSeconds, {this, &SoundSystem::CheckListener});
}

void SoundSystem::OnPlayMusic(const std::string& clip) {
    // Drops a request that is still waiting, so only the latest one starts.
    musicRoutine.Stop();
    musicName = clip;
    // The loop flag is read now, so changing it during the wait does not affect this request.
    musicRoutine = StartRoutine(PlayMusicAfterFade(MusicLoop->Value()));
}

void SoundSystem::OnStopMusic(bool useFade) {
    SoundSystemImpl::Instance().StopMusic(useFade);
}

void SoundSystem::OnPlaySfx(const std::string& clip) {
    SoundSystemImpl::Instance().PlaySfx(clip, SfxLoop->Value());
}

void SoundSystem::CheckListener() {
    // Adds a listener only when the reference is empty, so one set by the scene is kept.
    if (!listener) {
        listener = Object().Add<AudioListener>();
    }
}

Routine SoundSystem::PlayMusicAfterFade(bool loop) {
    co_await Until([] { return SoundSystemImpl::Instance().FadeCompleted(); });
    SoundSystemImpl::Instance().PlayMusic(musicName, loop);
}

} // namespace palq
