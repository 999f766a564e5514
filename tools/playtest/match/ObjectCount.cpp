#include "playtest/match/ObjectCount.hpp"

#include <array>
#include <iostream>

#include "engine/input/Pointer.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/GameStates.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "playtest/match/Bot.hpp"
#include "scenes/shell/ShellAssets.hpp"

namespace palq {
namespace {

int CountTree(const SceneObject& object) {
    int count = 1;
    for (int index = 0; index < object.ChildCount(); ++index) {
        count += CountTree(object.Child(index));
    }
    return count;
}

bool CanTap(std::string_view name) {
    const std::vector<TapTarget> targets = Pointer::TapTargets();
    return std::ranges::any_of(targets,
                               [&](const TapTarget& target) { return target.isWidget && target.name == name; });
}

/// From a match's end to the map, by the buttons that a player who wants to go on would take.
void LeaveForTheMap(TestApp& app) {
    constexpr std::array<std::string_view, 6> kWaysOut{"AdFinish", "Leave", "GiveUp", "Next", "Close", "SkipGoldBox"};
    const auto& shell = PerRun<ShellAssets>();
    const std::string what = "the way back to the map from level " + std::to_string(MatchModel::Instance->SelectLevel);
    app.WaitUntil(what, [&] {
        if (shell.State->Value() == ToString(GameStates::World)) {
            return true;
        }
        app.Step();
        const auto way = std::ranges::find_if(kWaysOut, CanTap);
        if (way != kWaysOut.end()) {
            app.Tap(*way);
        }
        return false;
    });
}

/// An offer that opens over the board as a match begins, as the one on hard levels does.
void CloseOffers(TestApp& app) {
    constexpr float kOpeningSeconds = 1;
    app.Wait(kOpeningSeconds);
    while (CanTap("Close")) {
        app.Tap("Close");
    }
}

} // namespace

Json CountObjects() {
    int inPools = 0;
    if (ObjectPoolSystem::Instance) {
        for (const Ref<SceneObject>& object : ObjectPoolSystem::Instance->Instances()) {
            inPools += CountTree(*object);
        }
    }
    int all = 0;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        all += CountTree(*root);
    }
    return Json::Object{{"objects", all}, {"inPools", inPools}, {"others", all - inPools}};
}

void RunObjectCount(const TestAppOptions& options, int levels) {
    constexpr int kLevelsBetweenCounts = 10;
    TestApp app(options);
    app.RestartAtLevel(2);
    PerRun<SettingsAssets>().Tutorial->Datas.clear();
    const MatchDriver driver(app);
    Bot bot(app);
    int cleared = 0;
    const auto play = [&](int number) {
        driver.Open(driver.LoadLevel(number), number);
        CloseOffers(app);
        bot.PlayToEnd();
        cleared += MatchModel::Instance->MatchState == MatchState::GameClear ? 1 : 0;
        try {
            LeaveForTheMap(app);
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(
                fmt::format("{}, with the buttons {}", failure.what(), app.State()["buttons"].Dump()));
        }
    };
    const auto report = [&](int played, int number) {
        Json::Object line = CountObjects().AsObject();
        line.insert(line.begin(), {{"played", played}, {"cleared", cleared}, {"level", number}});
        std::cout << Json(line).Dump() << '\n' << std::flush;
    };
    // What a match leaves behind depends on its level, so the first level counted is played again at the end.
    int firstCounted = 0;
    for (int played = 1; played <= levels; ++played) {
        const int number = GameModel::Instance->GameData.CurrentLevel;
        play(number);
        if (played % kLevelsBetweenCounts == 0 || played == levels) {
            firstCounted = firstCounted != 0 ? firstCounted : number;
            report(played, number);
        }
    }
    play(firstCounted);
    report(levels + 1, firstCounted);
}

} // namespace palq
