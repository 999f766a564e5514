#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Tween.hpp"
#include "game/core/boot/Singleton.hpp"
#include "game/core/sound/Sound.hpp"

namespace palq {

/// Plays the game's effects and its music, by clip name, on one pool of audio sources.
class SoundSystemImpl : public Singleton<SoundSystemImpl> {
public:
    static constexpr float kStopFadeSeconds = 0.5f;

    // Set by the scene.
    Ref<AudioMixerGroup> MasterAudioMixerGroup;
    int MaxSound = 30;
    std::vector<AudioClip> List_Sound = AudioClip::All();

    // The player's switches.
    bool isMusic = true;
    bool isSfx = true;

    bool isMusicPlaying = false;
    Ref<Sound> currentMusic;
    /// From a change of music until the new one has its full volume.
    bool isFading = false;

    static void Init() { ResetInstance(); }

    void PlaySfx(std::string_view clip, bool loop = false, float volume = 1);
    void PlayMusic(std::string_view clip, bool loop = true, bool useFade = true, float volume = 1);
    /// Also calls off music that was about to fade in.
    void StopMusic(bool useFade, float fadetime = kStopFadeSeconds);
    bool FadeCompleted() const { return !fade.IsRunning(); }

    void PreLoadAudioData();
    /// Deactivates the sources that are idle.
    void SoundMgrUpdate();

private:
    void OnCreate() override;

    Ref<Sound> FindSound(std::string_view clip) const;
    void StartMusic(Ref<Sound> music, bool loop, float volume);
    void CrossFade(Ref<Sound> music, bool loop, float volume);
    void BeginFade();
    void FadeOutMusic(float seconds);
    void EndFadedMusic(Ref<Sound> music, Ref<AudioSource> source);

    std::deque<Sound> sounds;
    std::map<std::string, Ref<Sound>, std::less<>> soundsByName;
    std::vector<Ref<AudioSource>> sources;
    Sequence fade;
};

} // namespace palq
