/*
 * Plays clips through the real audio device while OpenAL writes its output to a wave file, and
 * reads the end of that growing file to tell sound from silence. The recording has to exist before
 * the device is opened, because it sets the environment the device's library reads. Being declared
 * first, it is also destroyed last, after the device has let go of the file. A second test needs
 * no device: it decodes each clip and checks its samples.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/VorbisFile.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

namespace fs = std::filesystem;

// Counts the values of all channels, which lie interleaved. With two channels a second is 88,200
// of them.
constexpr std::size_t kSamplesPerSecond = 44100UL * VorbisFile::kChannels;

// The largest distance from zero: {-300, 200} gives 300, and pure silence gives 0. The negation
// happens in int, so -32768 becomes 32768 without overflowing. The span must not be empty, as
// minmax needs an element.
int Peak(std::span<const std::int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

/// Has OpenAL write what it would play to a file. It reads its settings only once in a process.
class Recording {
public:
    Recording() {
        fs::create_directories(folder);
        // Dithering is off because it would add faint noise, and Becomes takes only samples of
        // exactly zero for silence.
        std::ofstream(folder / "settings") << "drivers=wave\nfrequency=44100\nchannels=stereo\nsample-type=int16\n"
                                           << "dither=false\n[wave]\nfile=" << wave.string() << '\n';
        setenv("ALSOFT_CONF", (folder / "settings").c_str(), 1);
        // This variable would take precedence over the drivers named in the settings file.
        unsetenv("ALSOFT_DRIVERS");
    }
    ~Recording() { fs::remove_all(folder); }

    /// The next stretch of the output, once it has been written.
    std::vector<std::int16_t> Next(double seconds) const {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
        const std::size_t bytes = std::span(samples).size_bytes();
        constexpr std::size_t kHeaderBytes = 128;
        // Starts at the present end of the file, so that only sound written from now on counts,
        // and never inside the header. file_size throws if the file doesn't exist yet, so the
        // device must be open.
        const std::size_t start = std::max(fs::file_size(wave), kHeaderBytes);
        // Gives up after 1000 waits of 20 ms, about 20 seconds. The read below then comes up short
        // and fails the test instead of hanging it.
        for (int waits = 0; fs::file_size(wave) < start + bytes && waits < 1000; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream file(wave, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start));
        EXPECT_TRUE(file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes)));
        return samples;
    }

    /// Whether the output becomes audible, or silent, within a few seconds.
    bool Becomes(bool audible) const {
        // Up to 30 stretches of 0.1 s, so the change has to come within about three seconds of
        // output. One wholly silent stretch is enough to count as silence.
        for (int tries = 0; tries < 30; ++tries) {
            if ((Peak(Next(0.1)) > 0) == audible) {
                return true;
            }
        }
        return false;
    }

private:
    // The process id keeps test processes that run at once out of each other's files. The folder
    // must be declared before the wave path, which is built from it.
    fs::path folder = fs::temp_directory_path() / fmt::format("palq-recording-{}", getpid());
    fs::path wave = folder / "output.wav";
};

TEST(AudioDevice, PlaysEffectsToTheirEndAndKeepsMusicFed) {
    const Recording recording;
    const auto device = OpenAudioDevice();
    ASSERT_TRUE(device);

    device->Start(1, Audio::FileOf(AudioClip("AFX_WheelSpin")), {.pitch = 3, .loop = true});
    EXPECT_TRUE(recording.Becomes(true));
    // These settings leave out the loop, so the voice is expected to finish its round and fall
    // silent without being stopped.
    device->Change(1, {.pitch = 3});
    EXPECT_TRUE(recording.Becomes(false));

    // At this speed, what is queued at the start lasts for less than half a second.
    device->Start(2, Audio::FileOf(AudioClip("BGM_Lobby")), {.pitch = 3});
    // The result is dropped on purpose. It lets more time pass than the first queued buffers last,
    // so sound heard afterwards must come from buffers added since.
    recording.Next(0.8);
    EXPECT_TRUE(recording.Becomes(true));
    device->Stop(2);
    EXPECT_TRUE(recording.Becomes(false));
}

using Clips = EngineTest;

TEST_F(Clips, AreAudibleLeaveHeadroomAndMeetTheirOwnStartWithoutAClick) {
    const std::vector<AudioClip> clips = AudioClip::All();
    // Keeps the loop below from passing on an empty list.
    EXPECT_THAT(clips, testing::Contains(AudioClip("BGM_Level")));
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.Name());
        auto file = VorbisFile::Open(Audio::FileOf(clip));
        ASSERT_TRUE(file);
        const std::vector<std::int16_t> samples = file->Read(file->Frames());
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(file->Frames()) * VorbisFile::kChannels);

        // Of a full scale of 32767, the loudest sample has to lie between about 6% and 79%.
        EXPECT_GT(Peak(samples), 2000);
        EXPECT_LT(Peak(samples), 26000);
        // Compares the first sample with that of the same channel in the last frame. With two
        // channels and ten samples that is index 8, not 9. A large step between them would be
        // heard as a click when the clip repeats.
        EXPECT_NEAR(samples.front(), samples[samples.size() - VorbisFile::kChannels], 500);
    }
}

} // namespace
} // namespace palq
