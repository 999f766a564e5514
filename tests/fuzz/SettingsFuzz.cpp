// A settings file that does not fit its record, or breaks a rule of its own, is refused with a clear error; nothing
// else goes wrong.

#include <array>

#include "engine/Engine.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/BiosSettings.hpp"
#include "game/core/settings/CustomerSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/FirebaseSetting.hpp"
#include "game/core/settings/GameCenterSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/GgpsSettings.hpp"
#include "game/core/settings/InAppPurchaseSetting.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/settings/PanelOrderSettings.hpp"
#include "game/core/settings/ProjectSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/core/settings/UIElementSettings.hpp"

namespace palq::fuzz {
namespace {

/// Reads the text as the settings asset of that kind is read from its file.
template <class T>
void Read(const std::string& text) {
    Asset::Create<T>("Fuzzed", [&](T& asset) {
        if constexpr (requires { asset.InitialValue; }) {
            ReadJsonValue(Json::Parse(text), asset.InitialValue);
        } else {
            ReadJsonValue(Json::Parse(text), asset);
        }
    });
}

constexpr std::array kReaders{
    &Read<ApplicationSettings>, &Read<OSSettings>,           &Read<BiosSettings>,       &Read<GameSettings>,
    &Read<DevelopmentSetting>,  &Read<CustomerSettings>,     &Read<FirebaseSetting>,    &Read<GameCenterSetting>,
    &Read<GgpsSettings>,        &Read<InAppPurchaseSetting>, &Read<PanelOrderSettings>, &Read<TutorialSetting>,
    &Read<UIElementSettings>,   &Read<ProjectSettings>,
};

/// Runs are begun anew now and then, so that the assets made do not pile up.
constexpr int kInputsPerRun = 5000;

} // namespace
} // namespace palq::fuzz

/// The first byte chooses the kind of settings, and the rest is the file's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    static std::unique_ptr<Engine> engine;
    static int inputs = 0;
    if (size == 0) {
        return 0;
    }
    if (inputs++ % fuzz::kInputsPerRun == 0) {
        engine.reset();
        engine = std::make_unique<Engine>();
    }
    fuzz::Quiet();
    try {
        fuzz::kReaders.at(data[0] % fuzz::kReaders.size())(fuzz::Text(data + 1, size - 1));
    } catch (const std::exception&) {
        // The clear error that a bad file gets, which the game shows before it stops.
    }
    return 0;
}
