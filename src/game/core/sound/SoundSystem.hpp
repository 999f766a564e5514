#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace palq {

class AudioListener;
class BoolEvent;
class BoolVariable;
class StringEvent;

/// Lets a scene's wiring play music and effects by raising events.
class SoundSystem : public Component {
public:
    // Set by the scene.
    /// Whether what is asked for next loops. Both are set to false when this is created.
    Ref<BoolVariable> MusicLoop;
    Ref<BoolVariable> SfxLoop;
    /// Carries the clip's name.
    Ref<StringEvent> PlayMusic;
    /// Carries whether to fade out.
    Ref<BoolEvent> StopMusic;
    /// Carries the clip's name.
    Ref<StringEvent> PlaySfx;
    Ref<AudioListener> listener;

private:
    void OnCreate() override;

    void OnPlayMusic(const std::string& clip);
    void OnStopMusic(bool useFade);
    void OnPlaySfx(const std::string& clip);
    void CheckListener();
    Routine PlayMusicAfterFade(bool loop);

    RoutineHandle musicRoutine;
    std::string musicName;
};

} // namespace palq
