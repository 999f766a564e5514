#include "playtest/match/ObjectCount.hpp"

#include <array>
#include <iostream>
#include <map>
#include <set>

#include "engine/input/Pointer.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/WrapList.hpp"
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

std::set<const SceneObject*> PooledInstances() {
    std::set<const SceneObject*> pooled;
    if (ObjectPoolSystem::Instance) {
        for (const Ref<SceneObject>& object : ObjectPoolSystem::Instance->Instances()) {
            pooled.insert(&*object);
        }
    }
    return pooled;
}

struct Tally {
    int inPools = 0;
    int inLists = 0;
    int others = 0;
};

/// Each object once: a pooled instance may hold others, which were put under it as it played.
void Classify(const SceneObject& object, const std::set<const SceneObject*>& pooled, Tally& tally) {
    if (pooled.contains(&object)) {
        tally.inPools += CountTree(object);
        return;
    }
    // A scrolled list keeps as many rows as are in sight and fills each as the item that it stands for needs: a stage
    // of the world map has a box under it or not.
    if (object.Get<ui::WrapList>()) {
        ++tally.others;
        tally.inLists += CountTree(object) - 1;
        return;
    }
    ++tally.others;
    for (int index = 0; index < object.ChildCount(); ++index) {
        Classify(object.Child(index), pooled, tally);
    }
}

/// The objects outside the pools by their path of names, so that two counts can be compared line by line.
void CountOutsidePools(const SceneObject& object, const std::set<const SceneObject*>& pooled, const std::string& path,
                       std::map<std::string, int>& counts) {
    if (pooled.contains(&object)) {
        return;
    }
    const std::string own = path.empty() ? object.Name() : path + "/" + object.Name();
    ++counts[own];
    for (int index = 0; index < object.ChildCount(); ++index) {
        CountOutsidePools(object.Child(index), pooled, own, counts);
    }
}

Json::Object ObjectsByName() {
    const std::set<const SceneObject*> pooled = PooledInstances();
    std::map<std::string, int> counts;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        CountOutsidePools(*root, pooled, "", counts);
    }
    Json::Object byName;
    for (const auto& [path, count] : counts) {
        byName.emplace_back(path, count);
    }
    return byName;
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
    const std::set<const SceneObject*> pooled = PooledInstances();
    Tally tally;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        Classify(*root, pooled, tally);
    }
    return Json::Object{{"objects", tally.inPools + tally.inLists + tally.others},
                        {"inPools", tally.inPools},
                        {"inLists", tally.inLists},
                        {"others", tally.others}};
}

void RunObjectCount(const TestAppOptions& options, int levels, bool byName) {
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
        if (byName) {
            line.emplace_back("byName", ObjectsByName());
        }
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
