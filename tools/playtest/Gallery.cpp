/*
 * Runs each `.journey` script of the shared gallery folder in an application of its own, with the
 * pictures going to the given folder, then saves the sheet of sprites. An unknown language is
 * refused before anything starts.
 */
#include "playtest/Gallery.hpp"

#include <algorithm>
#include <set>

#include "engine/core/Strings.hpp"
#include "engine/storage/Paths.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "playtest/Script.hpp"

namespace palq {
namespace {

void StoreLanguage(const std::string& code) {
    PlayerPrefsModel::PrefixKey = PerRun<SettingsAssets>().Application->Value().Name;
    TableDatabaseSystem::Instance().LocalTextSetting(code);
}

} // namespace

void MakeGallery(const std::filesystem::path& folder, const std::string& language, TestAppOptions options) {
    if (!language.empty()) {
        const auto& codes = TableDatabaseSystem::LanguageKinds;
        if (std::ranges::find(codes, language) == codes.end()) {
            throw PlaytestFailure(
                fmt::format("There is no language \"{}\"; there are {}", language, Join(codes, ", ")));
        }
        options.prepare = [language] { StoreLanguage(language); };
    }

    // The set sorts the paths, since a directory is listed in no particular order; the tours thus
    // run in the same order each time.
    const std::set<std::filesystem::path> tours(std::filesystem::directory_iterator(Paths::Share() / "gallery"), {});
    for (const std::filesystem::path& tour : tours) {
        if (tour.extension() != ".journey") {
            continue;
        }
        options.launch.mode = ModeOfScript(tour);
        // The mode must be in the options before this. The application ends with the loop's body,
        // so none is left when the engine below is made.
        TestApp app(options);
        Script script(app);
        script.ShotDir = folder;
        script.RunFile(tour);
    }

    const Engine engine;
    TestApp::SaveSpriteSheet(folder / "sprites.png");
}

} // namespace palq
