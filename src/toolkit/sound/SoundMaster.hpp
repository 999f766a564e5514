#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"

namespace palq::toolkit {

/// A scene's music and sounds, and the player's switches and volumes for them. It is silent until it has started, so
/// put it ahead of whatever plays at its own start.
class SoundMaster : public Component {
public:
    static inline Ref<SoundMaster> Instance;

    AudioClip music;
    AudioClip buttonClick;
    AudioClip openWindow;
    AudioClip closeWindow;
    /// A clip that is asked for while so many are playing or waiting is dropped.
    unsigned audioSourcesMaxCount = 10;
    /// The music plays at its level times this.
    float musicVolumeMult = 0.1f;
    /// Otherwise the music follows the volume of the sounds.
    bool useMusicVolumeControl = false;

    bool saveSettings = true;
    std::string saveNameSound = "vt_soundon";
    std::string saveNameMusic = "vt_musicon";
    std::string saveNameVolume = "vt_volume";
    std::string saveNameVolumeMusic = "vt_volume_music";

    CallbackList<float> ChangeVolumeEvent;
    CallbackList<float> ChangeVolumeMusicEvent;
    /// When a volume leaves zero or reaches it.
    CallbackList<bool> VolumeOnEvent;
    CallbackList<bool> VolumeMusicOnEvent;
    CallbackList<bool> ChangeSoundOnEvent;
    CallbackList<bool> ChangeMusicOnEvent;

    bool SoundOn() const { return soundOn; }
    virtual void SetSound(bool on);
    bool MusicOn() const { return musicOn; }
    virtual void SetMusic(bool on);
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    float VolumeMusic() const { return volumeMusic; }
    /// Only with useMusicVolumeControl.
    void SetVolumeMusic(float newVolume);
    void ApplyVolume();

    /// A callback comes when its clip has ended or been stopped, and at once for one that is dropped.
    void PlayClip(float delay, const AudioClip& clip, Callback<> completeCallBack = {});
    void PlayClip(float delay, bool loop, const AudioClip& clip);
    void PlayClip(float delay, const AudioClip& clip, Vec3 position, Callback<> completeCallBack);
    void SoundPlayClipAtPos(float playDelay, const AudioClip& clip, Vec3 position, float volumeMultiplier,
                            Callback<> callBack);
    void SoundPlayClick(float delay, Callback<> callBack) { PlayClip(delay, buttonClick, std::move(callBack)); }
    void SoundPlayOpenWindow(float delay, Callback<> callBack) { PlayClip(delay, openWindow, std::move(callBack)); }
    void SoundPlayCloseWindow(float delay, Callback<> callBack) { PlayClip(delay, closeWindow, std::move(callBack)); }
    void StopAllClip(bool stopMusic);
    void StopClips(const AudioClip& clip);

    void SetMusicAndPlay(const AudioClip& clip);
    /// Fades the music in; out, while it is switched off.
    void PlayCurrentMusic();
    void StopMusic();
    /// Without the fade.
    void ForceStopMusic();

    /// On a new child.
    AudioSource& CreateAudioSourceAtPos(Vec3 position);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadSettings();
    void TellMusicVolume(float old);
    Routine PlayClipC(float delay, AudioClip clip, Vec3 position, float multiplier, bool loop, Callback<> callBack);
    /// Every source under its object but the music's.
    std::vector<Ref<AudioSource>> ClipSources() const;

    float MusicTarget() const;
    void FadeMusic(float from, float to, Callback<> atEnd);
    void SilenceMusic() const;

    bool soundOn = false;
    bool musicOn = false;
    float volume = 0;
    float volumeMusic = 0;
    Ref<AudioSource> musicSource;
    AudioClip currentMusic;
    std::vector<Ref<AudioSource>> tempAudioSources;
    int musicVolumeTween = -1;
};

} // namespace palq::toolkit
