/*
 * Passes the master volume through to the run's Audio, so the component itself stores nothing.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/audio/Audio.hpp"

namespace palq {

float AudioListener::Volume() {
    return PerRun<Audio>().MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    PerRun<Audio>().SetMasterVolume(volume);
}

} // namespace palq
