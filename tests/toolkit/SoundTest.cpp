/*
 * Checks the music, clips, stored settings and controls of a sound master, and how often an
 * advertisement is asked for. The master fades its music over time, so the tests wait in between
 * and then read the source's volume, the clips heard and the master's child objects. The master is
 * added late where screens and controls must cope without one.
 */
#include "engine/storage/Preferences.hpp"
#include "engine/ui/Button.hpp"
#include "support/EngineTest.hpp"
#include "support/HeardClips.hpp"
#include "toolkit/ads/AdRequests.hpp"
#include "toolkit/ads/AdsControl.hpp"
#include "toolkit/sound/SoundControls.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/sound/SoundPlayers.hpp"

namespace palq::toolkit {
namespace {

using testing::ElementsAre;

class Sound : public EngineTest {
protected:
    static SoundMaster& AddMaster() {
        return Spawn<SoundMaster>([](SoundMaster& master) { master.music = AudioClip("BGM_Slot"); });
    }

    const AudioClip click{"AFX_PropsClickButton"};
    HeardClips heard;
};

TEST_F(Sound, MusicFadesInAndOutAndStartsAfreshWhenSwitchedOnDuringItsFade) {
    SoundMaster& master = AddMaster();
    Wait(0.5f);
    const AudioSource& music = *master.Object().Find("music")->Get<AudioSource>();
    // The full volume of the music is 0.1 and the fade takes a second, so half a second gives
    // 0.05.
    EXPECT_NEAR(music.Volume(), 0.05f, 0.004f);
    Wait(0.6f);
    master.SetMusicAndPlay(master.music);
    EXPECT_FLOAT_EQ(music.Volume(), 0.1f);
    EXPECT_EQ(heard.Count("BGM_Slot"), 1);

    master.SetMusic(false);
    Wait(0.5f);
    EXPECT_TRUE(music.IsPlaying());
    // Comes halfway through the fade-out, while the source still plays, and begins the clip again
    // from silence.
    master.SetMusic(true);
    EXPECT_EQ(music.Volume(), 0);
    EXPECT_EQ(heard.Count("BGM_Slot"), 2);

    master.SetVolume(0.5f);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.05f);
    master.SetMusic(false);
    Wait(1.1f);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Sound, ClipsAreLimitedFreedWhenTheyEndAndSilencedByTheSwitch) {
    SoundMaster& master = AddMaster();
    Step();
    int ended = 0;
    for (int clip = 0; clip < 11; ++clip) {
        master.PlayClip(0, click, Unowned{[&ended] { ++ended; }});
    }
    // Ten clips play at once; the eleventh is turned away and its callback is called there and
    // then.
    EXPECT_EQ(ended, 1);
    Wait(click.Length() + 0.1f);
    EXPECT_EQ(ended, 11);

    master.PlayClip(0, true, click);
    master.PlayClip(3, true, click);
    Wait(2);
    EXPECT_EQ(master.Object().ChildCount(), 3);
    master.SetSound(false);
    // Goes past the 3 s at which the second clip was due. The eleven heard are ten from the loop
    // and the first of these two, and the one child left is the music's.
    Wait(1.2f);
    EXPECT_EQ(master.Object().ChildCount(), 1);
    EXPECT_EQ(heard.Count(click.Name()), 11);
}

TEST_F(Sound, SettingsAreKeptAndRelayedToAScreenThatStartedFirst) {
    std::vector<bool> shownOn;
    auto& screen = Spawn<SoundGUIController>();
    screen.SoundOnOffEvent.Add(Unowned{[&shownOn](bool on) { shownOn.push_back(on); }});
    Step(2);
    SoundMaster& master = AddMaster();
    Step(2);
    shownOn.clear();

    screen.SetVolume(0.5f);
    screen.SetMusicVolume(0.9f);
    // The music is held to the overall volume, so 0.9 comes out as 0.5.
    EXPECT_EQ(master.VolumeMusic(), 0.5f);
    screen.SetVolume(-1);
    screen.ToggleSound();
    screen.SetVolume(0.3f);
    screen.ToggleSound();
    screen.ToggleMusik();
    EXPECT_THAT(shownOn, ElementsAre(false, false, false, true));
    EXPECT_EQ(Preferences::GetInt("vt_musicon", 1), 0);

    // With the old master gone, the next can know these settings only from storage.
    master.Object().Destroy();
    Step();
    const SoundMaster& next = AddMaster();
    Step();
    EXPECT_TRUE(next.SoundOn());
    EXPECT_FALSE(next.MusicOn());
    EXPECT_FLOAT_EQ(next.Volume(), 0.3f);
}

TEST_F(Sound, ItsControlsAreHarmlessWithoutAMasterAndWorkOnceThereIsOne) {
    SceneObject& object = SceneObject::Create("Button");
    const auto& button = object.Add<ui::Button>();
    auto& musicSwitch = object.Add<GUIMusicSoundButtonBehavior>();
    musicSwitch.soundOrMusic = SoundMusic::Music;
    musicSwitch.textOnOff = object.Add<ui::Label>();
    musicSwitch.textOn = "on";
    musicSwitch.textOff = "off";
    object.Add<ButtonClickSound>().clickSound = click;
    auto& volume = object.Add<VolumeController>();
    auto& bar = object.Add<SimpleSlider>();
    volume.volumeSlider = bar;
    object.Add<StartMusic>();
    object.Add<StartSound>();
    Step();
    button.Clicked();
    volume.VolumeMinusButton_Click();
    AdsControl::StopMusic();

    AddMaster();
    Step(2);
    EXPECT_EQ(musicSwitch.textOnOff->Text, "on");
    button.Clicked();
    volume.VolumeMinusButton_Click();
    EXPECT_EQ(musicSwitch.textOnOff->Text, "off");
    // One step down from 1. The click made before there was a master has left no trace, or this
    // would be 0.8.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.9f);
    EXPECT_EQ(heard.Count(click.Name()), 1);
}

TEST_F(Sound, EachStepOfTheVolumeIsOneSegmentOfItsBar) {
    AddMaster();
    auto& bar = Spawn<ProgressBarSlider>();
    for (int segment = 0; segment < 10; ++segment) {
        bar.full.emplace_back(bar.Object().AddChild("Segment").Add<ui::Image>());
    }
    auto& volume = Spawn<VolumeController>();
    volume.volumeSlider = bar;
    Step(2);
    for (int lit = 10; lit >= 0; --lit) {
        // Steps of 0.1 are not exact in binary, and their rounding must not cost a segment.
        EXPECT_EQ(std::ranges::count_if(bar.full, [](const auto& segment) { return segment->IsEnabled(); }), lit);
        volume.VolumeMinusButton_Click();
    }
}

using Interstitials = EngineTest;

TEST_F(Interstitials, AreAskedForAtEveryThirdStartInOnePlace) {
    Spawn<AdsControl>();
    LogReader log;
    for (const bool onFirstStart : {true, false}) {
        std::vector<int> asked;
        for (int start = 1; start <= 7; ++start) {
            auto& request = Spawn<ShowInterstitialAd>();
            // The two rounds use different names, and the second counts from its own first start.
            // Within a round the count outlives the object, which is new at each start.
            request.Object().SetName(onFirstStart ? "Eager" : "Patient");
            request.startsPerShow = 3;
            request.showOnFirstStart = onFirstStart;
            Step(3);
            if (log.Take("ADDGADS") > 0) {
                asked.push_back(start);
            }
            request.Object().Destroy();
            Step();
        }
        // The first start either asks or is passed over; after it every third one asks: 1 + 3 = 4
        // and 4 + 3 = 7.
        EXPECT_EQ(asked, (onFirstStart ? std::vector{1, 4, 7} : std::vector{4, 7}));
    }
}

} // namespace
} // namespace palq::toolkit
