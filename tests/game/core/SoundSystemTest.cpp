/*
 * Tests sound playback from three sides: SoundSystemImpl, which plays clips on a limited pool of
 * sources and fades music; SoundSystem, a front driven by events that holds requests back during a
 * fade; and SoundPlayer, which plays when enabled. Time moves only through Step, in frames, and
 * Wait, in seconds, so fades can be checked at exact points. Playing() shows what sounds at the
 * moment, while the fixture's record of heard clips also keeps those that have ended.
 */
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/sound/SoundPlayer.hpp"
#include "game/core/sound/SoundSystem.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "messaging/Events.hpp"
#include "support/EngineTest.hpp"
#include "support/HeardClips.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::Pair;

constexpr const char* kLobby = "BGM_Lobby";
constexpr const char* kLevel = "BGM_Level";
constexpr const char* kHunter = "BGM_LevelHunter";
constexpr const char* kClick = "AFX_PropsClickButton";
constexpr const char* kFanfare = "JGL_LevelClear";

class SoundSystemTest : public EngineTest {
protected:
    static SoundSystemImpl& Player() { return SoundSystemImpl::Instance(); }

    // Spawns the player with its pool size already set. It is called ahead of Player(), so that
    // Instance() finds this one.
    static void UsePoolOf(int size) {
        Spawn<SoundSystemImpl>([size](SoundSystemImpl& player) { player.MaxSound = size; });
    }

    // Gives the front its own variables and events. Tests set and raise these instead of calling
    // the front, as the game's other parts would do.
    static SoundSystem& SpawnFront() {
        return Spawn<SoundSystem>([](SoundSystem& front) {
            front.MusicLoop = Asset::Create<BoolVariable>("MusicLoop");
            front.SfxLoop = Asset::Create<BoolVariable>("SfxLoop");
            front.PlayMusic = Asset::Create<StringEvent>("PlayMusic");
            front.StopMusic = Asset::Create<BoolEvent>("StopMusic");
            front.PlaySfx = Asset::Create<StringEvent>("PlaySfx");
        });
    }

    /// The clip and volume of each playing source, in pool order.
    static std::vector<std::pair<std::string, float>> Playing() {
        std::vector<std::pair<std::string, float>> playing;
        for (const Ref<AudioSource>& source : Player().Object().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) {
                playing.emplace_back(source->Clip().Name(), source->Volume());
            }
        }
        return playing;
    }

    HeardClips heard;
};

TEST_F(SoundSystemTest, EffectStartsOnceAFrameAndBadNamesAreLogged) {
    Player().PlaySfx(kClick);
    // A second request for the same clip in the same frame is dropped. After the step it is
    // accepted and sounds along with the first, at its own volume of 0.5.
    Player().PlaySfx(kClick);
    Step();
    Player().PlaySfx(kClick, false, 0.5f);
    Player().PlaySfx("");
    Player().PlaySfx("Nonesuch");

    EXPECT_THAT(Playing(), ElementsAre(Pair(kClick, 1), Pair(kClick, 0.5f)));
    EXPECT_EQ(TakeErrors("Clip name length is 0: "), 1);
    EXPECT_EQ(TakeErrors("Clip is not exist: Nonesuch"), 1);
}

TEST_F(SoundSystemTest, StoredSwitchesSilenceEachItsOwnKind) {
    PlayerPrefsModel::SetBool("isSfx", false);
    Player().PlaySfx(kClick);
    Player().PlayMusic(kLobby, true, false);
    // Turning music off blocks new music but does not end what is playing: kLobby goes on and
    // kLevel never starts.
    Player().isMusic = false;
    Player().PlayMusic(kLevel);
    // Longer than a whole cross-fade, so a change of music that slipped through would show.
    Wait(2);
    EXPECT_THAT(heard.Names(), ElementsAre(kLobby));
    EXPECT_THAT(Playing(), ElementsAre(Pair(kLobby, 1)));
}

TEST_F(SoundSystemTest, FullPoolGivesUpItsFirstEffectButNeverTheMusic) {
    UsePoolOf(3);
    Player().PlayMusic(kLobby, true, false);
    Player().PlaySfx(kFanfare);
    Player().PlaySfx("JGL_LevelFail");
    Player().PlaySfx(kClick);
    // The list is in pool order: kClick stands second because it took the source of kFanfare, the
    // first effect. The music comes earlier in the pool but is spared.
    EXPECT_THAT(Playing(), ElementsAre(Pair(kLobby, 1), Pair(kClick, 1), Pair("JGL_LevelFail", 1)));
}

TEST_F(SoundSystemTest, PoolFullOfLoopsPlaysNoEffect) {
    UsePoolOf(1);
    // The looping music holds the only source, so the effect has nothing to take over and is given
    // up with an error.
    Player().PlayMusic(kLobby, true, false);
    Player().PlaySfx(kClick);
    EXPECT_THAT(heard.Names(), ElementsAre(kLobby));
    EXPECT_EQ(TakeErrors("Playable AudioSource is none. Source count : 1"), 1);
}

TEST_F(SoundSystemTest, OldMusicFadesOutBeforeTheNewFadesIn) {
    Player().PlayMusic(kLobby, true, false);
    // Asking again for the music that is already playing starts no fade.
    Player().PlayMusic(kLobby);
    EXPECT_FALSE(Player().isFading);

    Player().PlayMusic(kLevel, true, true, 0.8f);
    // The cross-fade frame by frame: after 41 frames the old music is almost silent, after 42
    // nothing plays, after 43 the new music starts at volume 0, and after 74 it reaches its 0.8
    // and the fade is over. The frame counts in the stop test further down follow from these.
    Step(41);
    EXPECT_THAT(Playing(), ElementsAre(Pair(kLobby, Lt(0.01f))));
    Step();
    EXPECT_THAT(Playing(), IsEmpty());
    Step();
    EXPECT_THAT(Playing(), ElementsAre(Pair(kLevel, 0)));
    Step(30);
    EXPECT_TRUE(Player().isFading);
    Step();
    EXPECT_THAT(Playing(), ElementsAre(Pair(kLevel, FloatEq(0.8f))));
    EXPECT_FALSE(Player().isFading);
    EXPECT_TRUE(Player().FadeCompleted());
}

TEST_F(SoundSystemTest, MusicStartedDuringAFadeOutBeginsAtOnceAndOutlivesIt) {
    // The second round starts the same clip that is fading out. It must not be taken for music
    // already playing, nor be stopped when the old fade ends.
    for (const char* next : {kLevel, kLobby}) {
        SCOPED_TRACE(next);
        Player().PlayMusic(kLobby, true, false);
        Step();
        Player().StopMusic(true);
        Player().PlayMusic(next);
        Step();
        // Both sound together: the old music on its way out and the new one, which did not wait
        // for it.
        EXPECT_EQ(Playing().size(), 2U);
        Wait(1);
        EXPECT_THAT(Playing(), ElementsAre(Pair(next, 1)));
        // An assertion, because the next line follows the reference.
        ASSERT_TRUE(Player().currentMusic);
        EXPECT_EQ(Player().currentMusic->Clip.Name(), next);
    }
}

TEST_F(SoundSystemTest, StopHoldsAtAnyPointOfACrossFade) {
    for (const bool useFade : {false, true}) {
        // Points along the 74 frames of a cross-fade: before its first step, during the fade-out,
        // in the silent frame, at the start of the new music, during the fade-in, and after the
        // end.
        for (const int frames : {0, 20, 42, 43, 60, 100}) {
            SCOPED_TRACE(fmt::format("fade {} after {} frames", useFade, frames));
            Player().PlayMusic(kLobby, true, false);
            Player().PlayMusic(kLevel);
            Step(frames);
            Player().StopMusic(useFade);
            // Leaves time for a fade that was not cancelled to bring music back.
            Wait(2);
            EXPECT_THAT(Playing(), IsEmpty());
            EXPECT_FALSE(Player().isMusicPlaying || Player().isFading || Player().currentMusic);
        }
    }
}

TEST_F(SoundSystemTest, StoppingMusicThatHasEndedSparesTheEffectOnItsSource) {
    for (const bool useFade : {false, true}) {
        Player().PlayMusic(kClick, false, false);
        // The clip does not loop and is over by now, so its source is free for the effect that
        // follows.
        Wait(5);
        Player().PlaySfx(kFanfare);
        Player().StopMusic(useFade);
        Wait(1);
        // The volume of 1 matters as well: a fade for the ended music must not turn the effect
        // down.
        EXPECT_THAT(Playing(), ElementsAre(Pair(kFanfare, 1)));
    }
}

TEST_F(SoundSystemTest, FrontPlaysTheLastMusicAskedForOnceTheFadeIsOver) {
    SoundSystem& front = SpawnFront();
    front.MusicLoop->SetValue(true);
    front.PlayMusic->Raise(kLobby);
    Wait(0.2f);
    // Both requests come while kLobby is still fading in. They have to wait, and the second
    // replaces the first, so kLevel is never heard.
    front.PlayMusic->Raise(kLevel);
    front.PlayMusic->Raise(kHunter);
    // Switched off after the requests but before kHunter starts; after the long wait below,
    // kHunter is still sounding.
    front.MusicLoop->SetValue(false);
    Wait(0.3f);
    // Half a second in, kLobby is close to full volume: the waiting request did not cut its fade
    // short.
    EXPECT_THAT(Playing(), ElementsAre(Pair(kLobby, Gt(0.9f))));

    Wait(100);
    front.PlaySfx->Raise(kClick);
    EXPECT_THAT(heard.Names(), ElementsAre(kLobby, kHunter, kClick));
    front.StopMusic->Raise(true);
    Wait(0.25f);
    // The raised true asks for a fade, so a quarter of a second later the music is quieter but not
    // yet gone.
    EXPECT_THAT(Playing(), ElementsAre(Pair(kHunter, Lt(0.5f))));
    EXPECT_EQ(front.Object().GetAllInChildren<AudioListener>().size(), 1U);
}

TEST_F(SoundSystemTest, SoundPlayerPlaysWhenEnabledUnlessToldNotTo) {
    Spawn<SoundPlayer>([](SoundPlayer& player) { player.ClipName = kClick; });
    Spawn<SoundPlayer>([](SoundPlayer& player) { player.ignoreAutoEvent = true; });
    Spawn<SoundPlayer>([](SoundPlayer& player) {
        player.ClipName = kFanfare;
        player.Volume = 0.5f;
        player.Delay = 0.5f;
    });
    // The delay of 0.5 seconds is 30 frames: nothing new after 29, and kFanfare on the next. By
    // then kClick has ended, so kFanfare plays alone.
    Step(29);
    EXPECT_THAT(heard.Names(), ElementsAre(kClick));
    Step();
    EXPECT_THAT(Playing(), ElementsAre(Pair(kFanfare, 0.5f)));
}

} // namespace
} // namespace palq
