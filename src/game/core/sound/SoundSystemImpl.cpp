/*
 * Plays effects and music by clip name on one pool of audio sources. OnCreate builds the pool and
 * the name index that later calls search. Music changes either at once or through CrossFade, where
 * a tween on the source lowers the old piece while the fade sequence starts and raises the new
 * one. Their callbacks run later and share currentMusic and isMusicPlaying, so they must allow for
 * commands given in between.
 */
#include "game/core/sound/SoundSystemImpl.hpp"

#include <stdexcept>

#include "engine/audio/AudioSource.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"

namespace palq {

void SoundSystemImpl::OnCreate() {
    isMusic = PlayerPrefsModel::GetBool("isMusic", true);
    isSfx = PlayerPrefsModel::GetBool("isSfx", true);

    for (int index = 0; index < MaxSound; ++index) {
        SceneObject& holder = Object().AddChild(fmt::format("Source{}", index));
        // Sound::Play activates the holder again when it picks this source.
        holder.SetActive(false);
        sources.emplace_back(holder.Add<AudioSource>());
    }
    for (const AudioClip& clip : List_Sound) {
        // An empty clip still gets a Sound, which keeps positions in line with List_Sound, but it
        // cannot be found by name.
        Sound& sound = sounds.emplace_back();
        if (!clip) {
            continue;
        }
        sound.Clip = clip;
        // The list is copied, so the sources must all be created before this loop.
        sound.AudioSourcePool = sources;
        if (!soundsByName.emplace(clip.Name(), sound).second) {
            throw std::invalid_argument("Two clips are named " + clip.Name());
        }
    }
}

void SoundSystemImpl::PlaySfx(std::string_view clip, bool loop, float volume) {
    if (!isSfx) {
        return;
    }
    if (clip.empty()) {
        Log::Error("Clip name length is 0: {}", clip);
    } else if (const Ref<Sound> sound = FindSound(clip)) {
        sound->Play(loop, volume, MasterAudioMixerGroup);
    } else {
        Log::Error("Clip is not exist: {}", clip);
    }
}

void SoundSystemImpl::PlayMusic(std::string_view clip, bool loop, bool useFade, float volume) {
    const Ref<Sound> music = FindSound(clip);
    // An unknown name is ignored without a log entry. Music that is fading out after StopMusic can
    // be requested again, because isMusicPlaying is already false.
    if (!isMusic || !music || (isMusicPlaying && music == currentMusic)) {
        return;
    }
    if (useFade) {
        CrossFade(music, loop, volume);
    } else {
        StopMusic(false);
        StartMusic(music, loop, volume);
    }
}

void SoundSystemImpl::StopMusic(bool useFade, float fadetime) {
    isMusicPlaying = false;
    if (currentMusic && useFade) {
        FadeOutMusic(fadetime);
        // Replacing the sequence also discards a new piece that an earlier crossfade had yet to
        // start.
        BeginFade();
        fade.AppendInterval(fadetime);
        return;
    }
    // Without this, a pending crossfade would start its music after the stop.
    fade.Kill();
    isFading = false;
    if (currentMusic) {
        currentMusic->Stop();
        currentMusic = nullptr;
    }
}

void SoundSystemImpl::PreLoadAudioData() {
    for (const AudioClip& clip : List_Sound) {
        clip.Preload();
    }
}

void SoundSystemImpl::SoundMgrUpdate() {
    for (const Ref<AudioSource>& source : sources) {
        if (!source->IsPlaying()) {
            source->Object().SetActive(false);
        }
    }
}

Ref<Sound> SoundSystemImpl::FindSound(std::string_view clip) const {
    const auto found = soundsByName.find(clip);
    return found == soundsByName.end() ? nullptr : found->second;
}

void SoundSystemImpl::StartMusic(Ref<Sound> music, bool loop, float volume) {
    music->Play(loop, volume, MasterAudioMixerGroup);
    currentMusic = music;
    isMusicPlaying = true;
}

// The pieces follow one another instead of overlapping. With music playing, offset is 0.7, so the
// new piece starts silently at 0.715 s and rises from 0.725 s to 1.225 s. With none playing, it
// starts at 0.015 s and reaches full volume at 0.525 s.
void SoundSystemImpl::CrossFade(Ref<Sound> music, bool loop, float volume) {
    constexpr float kFadeOutSeconds = 0.7f;
    constexpr float kStartDelay = 0.015f;
    constexpr float kFadeInDelay = 0.025f;
    constexpr float kFadeInSeconds = 0.5f;

    isFading = true;
    float offset = 0;
    if (currentMusic && isMusicPlaying) {
        FadeOutMusic(kFadeOutSeconds);
        offset = kFadeOutSeconds;
    }
    const auto setVolume = [music](float level) {
        // The source is looked up at each step, so the fade leaves it alone once another clip has
        // taken it.
        if (const Ref<AudioSource> source = music->OwnSource()) {
            source->SetVolume(level);
        }
    };
    BeginFade();
    fade.InsertCallback(offset + kStartDelay, {this, [this, music, loop] { StartMusic(music, loop, 0); }})
        .Insert(offset + kFadeInDelay, Tween::Value(*this, 0, volume, kFadeInSeconds, setVolume));
}

/// The latest command has the last word: what an earlier one had yet to start is dropped.
void SoundSystemImpl::BeginFade() {
    fade.Kill();
    fade = Sequence(*this);
    fade.OnComplete({this, [this] { isFading = false; }});
}

/// This tween belongs to the source and not to the sequence, so the old music ends whatever is asked for meanwhile.
void SoundSystemImpl::FadeOutMusic(float seconds) {
    const Ref<AudioSource> source = currentMusic->OwnSource();
    // Another clip has taken the source, so there is nothing left to fade.
    if (!source) {
        currentMusic = nullptr;
        return;
    }
    // An earlier fade on this source would otherwise keep setting its volume against the new one.
    Tween::KillAll(source);
    Tween::Value(source, source->Volume(), 0, seconds, [source](float level) {
        // The music and its source are captured because currentMusic may name another piece by the
        // time the fade ends.
        source->SetVolume(level);
    }).OnComplete({this, [this, music = currentMusic, source] { EndFadedMusic(music, source); }});
}

void SoundSystemImpl::EndFadedMusic(Ref<Sound> music, Ref<AudioSource> source) {
    // The same music may have been started again, on another source.
    if (music->CurrentPlayAudio != source) {
        source->Stop();
        return;
    }
    music->Stop();
    // During a crossfade isMusicPlaying stays true, so currentMusic is left for StartMusic to
    // replace. After StopMusic it is false, and the ended piece is forgotten here.
    if (currentMusic == music && !isMusicPlaying) {
        currentMusic = nullptr;
    }
}

} // namespace palq
