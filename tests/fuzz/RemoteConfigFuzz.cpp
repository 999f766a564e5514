// Whatever remote configuration a player's game fetches, it starts and reaches its lobby, then and at the next start.

#include "engine/storage/Files.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "playtest/TestApp.hpp"
#include "support/TempFolder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    static const TempFolder folder;
    fuzz::Quiet();
    Files::Replace(folder.Path() / "remote-config.json", fuzz::Text(data, size));
    try {
        TestApp app({.dataDir = folder.Path()});
        app.WaitUntilLoaded();
        app.Restart();
        app.WaitUntilLoaded();
    } catch (const PlaytestFailure& failure) {
        std::fprintf(stderr, "The game did not start with that configuration: %s\n", failure.what());
        std::abort();
    }
    return 0;
}
