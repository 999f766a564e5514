#include "engine/audio/AudioDevice.hpp"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <dlfcn.h>

#include "engine/audio/OpenAlMixer.hpp"
#include "engine/core/Log.hpp"

namespace palq {
namespace {

/// Passes every call on to a mixer on a thread of its own, so that a frame never waits for decoding and the music
/// plays on through a long frame.
class BackgroundDevice final : public AudioDevice {
public:
    explicit BackgroundDevice(std::unique_ptr<OpenAlMixer> opened) : mixer(std::move(opened)) {}

    void Preload(const std::filesystem::path& file) override { Post(&AudioDevice::Preload, file); }
    void Start(VoiceId voice, const std::filesystem::path& file, VoiceSettings settings) override {
        Post(&AudioDevice::Start, voice, file, settings);
    }
    void Change(VoiceId voice, VoiceSettings settings) override { Post(&AudioDevice::Change, voice, settings); }
    void Stop(VoiceId voice) override { Post(&AudioDevice::Stop, voice); }
    void SetMasterVolume(float volume) override { Post(&AudioDevice::SetMasterVolume, volume); }
    void SetSuspended(bool suspended) override { Post(&AudioDevice::SetSuspended, suspended); }

private:
    using Calls = std::vector<std::function<void()>>;

    template <class Method, class... Args>
    void Post(Method method, const Args&... args) {
        const std::scoped_lock lock(mutex);
        posted.emplace_back(std::bind_front(method, mixer.get(), args...));
        wake.notify_one();
    }

    Calls AwaitCalls(const std::stop_token& stop) {
        constexpr std::chrono::milliseconds kPumpPeriod(100);
        const auto hasCalls = [this] { return !posted.empty(); };
        std::unique_lock lock(mutex);
        if (mixer->NeedsPumping()) {
            wake.wait_for(lock, stop, kPumpPeriod, hasCalls);
        } else {
            wake.wait(lock, stop, hasCalls);
        }
        return std::exchange(posted, {});
    }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& call : AwaitCalls(stop)) {
                call();
            }
            mixer->Pump();
        }
    }

    std::unique_ptr<OpenAlMixer> mixer;
    std::mutex mutex;
    std::condition_variable_any wake;
    Calls posted;
    /// Last, so that it starts after the rest is made and ends before the rest is destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

/// ALSA's report of an error, which OpenAL's own use of it sends to the terminal unless another is set.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

} // namespace

void QuietenSoundLibraries() {
    constexpr int kKeepTheUsers = 0;
    setenv("ALSOFT_LOGLEVEL", "0", kKeepTheUsers);
    // The library is opened for good: its handler is forgotten if it is ever unloaded.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        using SetHandler = int (*)(AlsaErrorHandler);
        if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            set(&IgnoreAlsaError);
        }
    }
}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    auto mixer = OpenAlMixer::Open();
    if (!mixer) {
        Log::Warning("No sound device was found, so the game will be silent");
        return nullptr;
    }
    return std::make_unique<BackgroundDevice>(std::move(mixer));
}

} // namespace palq
