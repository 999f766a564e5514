/*
 * Holds the switches and volumes of sound and music, plays clips and fades the music. The setters
 * change a field first and then raise its event, so listeners read the new state. Music has one
 * lasting source, whose fades share musicVolumeTween, while each clip gets a child object of its
 * own that PlayClipC removes when it ends. OnStart must have run before music can be heard,
 * because it creates that source.
 */
#include "toolkit/sound/SoundMaster.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "toolkit/SingleInstance.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {
namespace {

// From 0 to 0.2 crosses, from 0.5 to 0.2 does not. It lets the on and off events go out only when
// silence begins or ends.
bool CrossesZero(float before, float after) {
    return (before > 0) != (after > 0);
}

} // namespace

void SoundMaster::SetSound(bool on) {
    if (std::exchange(soundOn, on) == on) {
        return;
    }
    if (saveSettings) {
        Preferences::SetInt(saveNameSound, on ? 1 : 0);
    }
    if (!on) {
        // Stops the clips but spares the music, which has its own switch. Their routines then see
        // that they no longer play and remove them.
        StopAllClip(false);
    }
    ChangeSoundOnEvent(on);
}

void SoundMaster::SetMusic(bool on) {
    if (std::exchange(musicOn, on) == on) {
        return;
    }
    if (saveSettings) {
        Preferences::SetInt(saveNameMusic, on ? 1 : 0);
    }
    // Serves both directions: with musicOn false it fades the music out instead.
    PlayCurrentMusic();
    ChangeMusicOnEvent(on);
}

void SoundMaster::SetVolume(float newVolume) {
    const float old = std::exchange(volume, Clamp01(newVolume));
    if (volume != old) {
        ChangeVolumeEvent(volume);
    }
    if (CrossesZero(old, volume)) {
        VolumeOnEvent(volume > 0);
    }
    if (!useMusicVolumeControl) {
        // Without a control of its own the music has the same volume as the sound, so the old
        // sound volume is also the old music volume.
        volumeMusic = volume;
        TellMusicVolume(old);
    }
    if (saveSettings) {
        Preferences::SetFloat(saveNameVolume, volume);
    }
    ApplyVolume();
}

void SoundMaster::SetVolumeMusic(float newVolume) {
    if (!useMusicVolumeControl) {
        return;
    }
    // The exchange stores the new volume before the call, and TellMusicVolume compares the field
    // with the old one it is given.
    TellMusicVolume(std::exchange(volumeMusic, Clamp01(newVolume)));
    if (saveSettings) {
        Preferences::SetFloat(saveNameVolumeMusic, volumeMusic);
    }
    ApplyVolume();
}

void SoundMaster::ApplyVolume() {
    if (musicSource) {
        musicSource->SetVolume(MusicTarget());
    }
    for (const Ref<AudioSource>& source : ClipSources()) {
        source->SetVolume(volume);
    }
}

void SoundMaster::PlayClip(float delay, const AudioClip& clip, Callback<> completeCallBack) {
    PlayClip(delay, clip, Object().Position(), std::move(completeCallBack));
}

// A looping clip stays until something stops it, and nobody is called back.
void SoundMaster::PlayClip(float delay, bool loop, const AudioClip& clip) {
    StartRoutine(PlayClipC(delay, clip, Object().Position(), 1, loop, {}));
}

void SoundMaster::PlayClip(float delay, const AudioClip& clip, Vec3 position, Callback<> completeCallBack) {
    SoundPlayClipAtPos(delay, clip, position, 1, std::move(completeCallBack));
}

void SoundMaster::SoundPlayClipAtPos(float playDelay, const AudioClip& clip, Vec3 position, float volumeMultiplier,
                                     Callback<> callBack) {
    StartRoutine(PlayClipC(playDelay, clip, position, volumeMultiplier, false, std::move(callBack)));
}

void SoundMaster::StopAllClip(bool stopMusic) {
    if (stopMusic) {
        StopMusic();
    }
    for (const Ref<AudioSource>& source : ClipSources()) {
        source->Stop();
    }
}

void SoundMaster::StopClips(const AudioClip& clip) {
    for (const Ref<AudioSource>& source : ClipSources()) {
        // An empty clip stops nothing. Otherwise it could match sources that are still in their
        // delay and have no clip yet.
        if (clip && source->Clip() == clip) {
            source->Stop();
        }
    }
}

void SoundMaster::SetMusicAndPlay(const AudioClip& clip) {
    if (clip) {
        currentMusic = clip;
        PlayCurrentMusic();
    }
}

void SoundMaster::PlayCurrentMusic() {
    if (!musicSource || !currentMusic) {
        return;
    }
    // A fade still under way would go on setting the volume against the new one.
    SimpleTween::Cancel(musicVolumeTween, true);
    if (!musicOn) {
        StopMusic();
        return;
    }

    if (!musicSource->IsPlaying()) {
        // Music that starts from a standstill fades in from silence. If another clip is already
        // playing, the new one takes over at the present volume.
        musicSource->SetVolume(0);
    }
    // Music that is already playing the wanted clip is not started again.
    if (!musicSource->IsPlaying() || musicSource->Clip() != currentMusic) {
        musicSource->SetClip(currentMusic);
        musicSource->Play();
    }
    if (musicSource->Volume() != MusicTarget()) {
        // The player may change the volume during the fade.
        FadeMusic(musicSource->Volume(), MusicTarget(), {this, [this] { musicSource->SetVolume(MusicTarget()); }});
    }
}

void SoundMaster::StopMusic() {
    SimpleTween::Cancel(musicVolumeTween, true);
    if (musicSource && musicSource->IsPlaying()) {
        FadeMusic(MusicTarget(), 0, {this, &SoundMaster::SilenceMusic});
    }
}

// Stops at once, where StopMusic takes a second to fade out.
void SoundMaster::ForceStopMusic() {
    SimpleTween::Cancel(musicVolumeTween, true);
    SilenceMusic();
}

AudioSource& SoundMaster::CreateAudioSourceAtPos(Vec3 position) {
    // Being a child of this object is what lets ClipSources find the source later.
    SceneObject& object = Object().AddChild("clip");
    object.SetPosition(position);
    return object.Add<AudioSource>();
}

void SoundMaster::OnCreate() {
    Log::Debug("sound base awake");
    ClaimInstance(*this);
    // Keeps MusicTarget between 0 and 1, as the volumes are clamped too.
    musicVolumeMult = Clamp01(musicVolumeMult);
}

void SoundMaster::OnStart() {
    constexpr float kUnsavedVolume = 0.2f;
    soundOn = musicOn = true;
    // Holds only when settings are not saved. With saving on, LoadSettings replaces it, and a
    // volume that was never stored becomes 1.
    volume = volumeMusic = kUnsavedVolume;
    if (saveSettings) {
        LoadSettings();
    }

    musicSource = CreateAudioSourceAtPos(Object().Position());
    musicSource->Object().SetName("music");
    musicSource->SetLoop(true);
    currentMusic = music;
    // Needs the music source and the loaded volumes, so it comes after both.
    ApplyVolume();
    PlayCurrentMusic();
}

void SoundMaster::OnDestroy() {
    // The fade's callbacks use this component and its source, so it must not outlive them.
    SimpleTween::Cancel(musicVolumeTween, false);
}

void SoundMaster::LoadSettings() {
    soundOn = Preferences::GetInt(saveNameSound, 1) > 0;
    musicOn = Preferences::GetInt(saveNameMusic, 1) > 0;
    volume = Clamp01(Preferences::GetFloat(saveNameVolume, 1));
    volumeMusic = useMusicVolumeControl ? Clamp01(Preferences::GetFloat(saveNameVolumeMusic, 1)) : volume;

    // All four fields are set before the first event, as a listener may read any of them.
    // Followers that subscribed before the settings were loaded get the right values this way.
    ChangeVolumeEvent(volume);
    ChangeVolumeMusicEvent(volumeMusic);
    ChangeMusicOnEvent(musicOn);
    ChangeSoundOnEvent(soundOn);
    VolumeMusicOnEvent(volumeMusic > 0);
    VolumeOnEvent(volume > 0);
}

void SoundMaster::TellMusicVolume(float old) {
    if (volumeMusic != old) {
        ChangeVolumeMusicEvent(volumeMusic);
    }
    if (CrossesZero(old, volumeMusic)) {
        VolumeMusicOnEvent(volumeMusic > 0);
    }
}

// Takes its arguments by value, because the routine goes on after the caller has returned and
// references could dangle.
Routine SoundMaster::PlayClipC(float delay, AudioClip clip, Vec3 position, float multiplier, bool loop,
                               Callback<> callBack) {
    // A clip that is refused still calls back, so a caller waiting for its end is not left
    // hanging. With a limit of 10, nine held sources let one more in, and ten do not.
    if (!soundOn || tempAudioSources.size() >= audioSourcesMaxCount) {
        callBack();
        co_return;
    }
    // Joins the list before the delay, so waiting clips count towards the limit. The Ref is a
    // copy, since the vector may move its elements while this routine waits.
    const Ref<AudioSource> source = tempAudioSources.emplace_back(CreateAudioSourceAtPos(position));
    source->SetVolume(volume * multiplier);
    source->SetLoop(loop);

    for (float elapsed = 0; elapsed < delay;) {
        elapsed += Time::Delta();
        co_await EndOfFrame();
    }
    // The sound may have been switched off during the wait.
    if (source && soundOn) {
        source->SetClip(clip);
        source->Play();
    }
    // The source is tested again after each frame, as its object may be destroyed meanwhile. A
    // clip that was not started falls straight through to the removal.
    while (source && source->IsPlaying()) {
        co_await EndOfFrame();
    }

    // Gives up its place before calling back, so the callback can start another clip even at the
    // limit.
    std::erase(tempAudioSources, source);
    if (source) {
        source->Object().Destroy();
    }
    callBack();
}

std::vector<Ref<AudioSource>> SoundMaster::ClipSources() const {
    std::vector<Ref<AudioSource>> sources = Object().GetAllInChildren<AudioSource>();
    // The music source is a child as well and must not be stopped or set along with the clips.
    std::erase(sources, musicSource);
    return sources;
}

float SoundMaster::MusicTarget() const {
    // With a shared volume of 0.5 and a musicVolumeMult of 0.4, the music plays at 0.2.
    return (useMusicVolumeControl ? volumeMusic : volume) * musicVolumeMult;
}

void SoundMaster::FadeMusic(float from, float to, Callback<> atEnd) {
    constexpr float kFadeSeconds = 1;
    // Keeps the ID so that the next start or stop can cancel this fade. Callers cancel the
    // previous one first, since its ID is overwritten here.
    musicVolumeTween = SimpleTween::Value(Object(), from, to, kFadeSeconds)
                           .SetOnUpdate({musicSource, &AudioSource::SetVolume})
                           .AddCompleteCallBack(std::move(atEnd))
                           .ID();
}

void SoundMaster::SilenceMusic() const {
    if (musicSource && musicSource->IsPlaying()) {
        musicSource->Stop();
        musicSource->SetVolume(0);
    }
}

} // namespace palq::toolkit
