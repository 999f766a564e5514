#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/input/Input.hpp"
#include "engine/input/Pointer.hpp"
#include "services/Services.hpp"
#include "services/local/LocalServices.hpp"
#include "services/local/Switchboard.hpp"
#include "support/EngineTest.hpp"

namespace palq {

/// An engine test that works the local services' sheets, and leaves the switchboard as it found it.
class ServiceTest : public EngineTest {
protected:
    ~ServiceTest() override {
        engine.reset();
        Switchboard::Reset();
        if (!dataDir.empty()) {
            std::filesystem::remove_all(dataDir);
        }
    }

    static LocalServices& Local() { return PerRun<LocalServices>(); }

    /// Begins another run, on a data folder that lasts for the test.
    void Reopen(bool wipePreferences = false) {
        if (dataDir.empty()) {
            std::string pattern = testing::TempDir() + "palq-services-XXXXXX";
            dataDir = mkdtemp(pattern.data());
        }
        EngineOptions options = engine->OptionsForRestart();
        options.dataDir = dataDir;
        options.wipePreferences = wipePreferences;
        Restart(options);
    }

    static bool CanTap(std::string_view name) {
        return std::ranges::count(Pointer::TapTargets(), name, &TapTarget::name) > 0;
    }

    /// Taps a button, and waits for the service's answer.
    void Tap(std::string_view name) {
        const std::vector<TapTarget> targets = Pointer::TapTargets();
        const auto target = std::ranges::find(targets, name, &TapTarget::name);
        ASSERT_NE(target, targets.end()) << "Nothing to tap is named " << name;
        Input::PostTap(target->point);
        Step(4);
    }

    std::filesystem::path dataDir;
};

} // namespace palq
