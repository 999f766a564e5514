/*
 * Checks how long a source counts as playing and what it passes on to the device. Time is measured
 * by stepping the engine until the source falls silent, so no real sound is needed, and the first
 * test covers playing both without a device and with one. A fake device keeps the latest settings
 * of each voice, while a separate listener collects the names of the clips that were started.
 */
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "support/EngineTest.hpp"
#include "support/HeardClips.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests rely on this clip lasting 60 frames at pitch 1.
const AudioClip kOneSecond("AFX_SlotSpin");

/// Keeps what it was last told.
struct FakeDevice : AudioDevice {
    void Preload(const std::filesystem::path&) override {}
    void Start(VoiceId voice, const std::filesystem::path&, VoiceSettings settings) override {
        voices[voice] = settings;
    }
    // Throws for a voice that was never started or has been stopped, so a stray change fails the
    // test. Stopping an unknown voice, by contrast, does nothing.
    void Change(VoiceId voice, VoiceSettings settings) override { voices.at(voice) = settings; }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    void SetSuspended(bool value) override { suspended = value; }

    std::map<VoiceId, VoiceSettings> voices;
    // No real volume, so it shows whether the device has been told one at all.
    float masterVolume = -1;
    bool suspended = false;
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source.SetClip(kOneSecond); }

    static FakeDevice& AttachDevice() {
        auto owned = std::make_unique<FakeDevice>();
        // Taken before ownership moves on. Moving the pointer leaves the device where it is, so
        // the reference holds for as long as Audio keeps the device.
        FakeDevice& device = *owned;
        PerRun<Audio>().Attach(std::move(owned));
        return device;
    }

    int FramesUntilSilent() {
        int frames = 0;
        // The bound ends the count for a source that would loop forever. A source that is already
        // silent gives 0.
        for (; source.IsPlaying() && frames < 1000; ++frames) {
            Step();
        }
        return frames;
    }

    AudioSource& source = Spawn<AudioSource>();
    HeardClips heard;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthWhateverTheDeviceAndTheTimeScale) {
    Step(7);
    source.Play();
    EXPECT_EQ(FramesUntilSilent(), 60);

    AttachDevice();
    Time::SetScale(0.25f);
    source.Play();
    Step(30);
    // Playing again halfway starts from the beginning: 60 more frames follow, not the 30 that were
    // left. It also counts as a third start.
    source.Play();
    EXPECT_EQ(FramesUntilSilent(), 60);
    EXPECT_EQ(heard.Count("AFX_SlotSpin"), 3);
}

TEST_F(AudioSourceTest, PitchAndLoopCountFromTheMomentTheyChange) {
    source.SetLoop(true);
    source.Play();
    // 200 frames are three rounds of 60 and 20 more. The 40 that remain take 20 frames at double
    // pitch.
    Step(200);
    source.SetLoop(false);
    source.SetPitch(2);
    EXPECT_EQ(FramesUntilSilent(), 20);

    // Looping doesn't revive a clip that has already ended.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PausingTheSourceOrTheGameKeepsItsPlace) {
    const FakeDevice& device = AttachDevice();
    source.Play();
    Step(10);
    source.Pause();
    Step(100);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device.voices.at(1).paused);

    // Resumes the same voice. A new start would add a second name to the heard clips.
    source.Play();
    EXPECT_FALSE(device.voices.at(1).paused);
    engine->SetPaused(PauseReason::FullScreenAd, true);
    Step(100);
    EXPECT_TRUE(device.suspended);

    engine->SetPaused(PauseReason::FullScreenAd, false);
    EXPECT_FALSE(device.suspended);
    // Only the first 10 frames used up any of the clip, so 50 of its 60 are left after both
    // pauses.
    EXPECT_EQ(FramesUntilSilent(), 50);
    EXPECT_THAT(heard.Names(), ElementsAre("AFX_SlotSpin"));
}

TEST_F(AudioSourceTest, DeviceFollowsVolumesAndFallsSilentWithTheObject) {
    // Set before there is a device, so attaching one has to pass the volume on.
    AudioListener::SetVolume(0.75f);
    const FakeDevice& device = AttachDevice();
    EXPECT_EQ(device.masterVolume, 0.75f);

    source.SetMixerGroup(Asset::Create<AudioMixerGroup>("Half", [](AudioMixerGroup& group) { group.Volume = 0.5f; }));
    source.Play();
    source.SetVolume(0.5f);
    // The group's 0.5 times the source's 0.5. The listener's 0.75 isn't in it, since the device
    // receives that separately as the master volume.
    EXPECT_EQ(device.voices.at(1).volume, 0.25f);

    source.Object().SetActive(false);
    // Playing on an inactive object starts nothing, and the voice from before has been stopped.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(device.voices, IsEmpty());
}

TEST_F(AudioSourceTest, MissingClipIsAnErrorAndNoClipIsNot) {
    for (const AudioClip& clip : {AudioClip("Nonesuch"), AudioClip()}) {
        source.SetClip(clip);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }
    // One error for two silent attempts: the clip without a name isn't reported.
    EXPECT_EQ(TakeErrors("Missing sound: Nonesuch"), 1);
    EXPECT_THAT(heard.Names(), IsEmpty());
}

} // namespace
} // namespace palq
