/*
 * Defines the commands that scripts use to act on the application, to change the world around it
 * and to look at the result. Each is a function in the script's table that takes the words after
 * its name, and most go through App. A command fails by throwing, which Script::Run turns into a
 * message with the line. Those that report print one JSON value and flush it at once, so that a
 * program reading the output can follow along.
 */
#include <algorithm>
#include <cstdio>
#include <optional>

#include "devtools/console/DebugConsole.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/flow/GameModel.hpp"
#include "playtest/Expectation.hpp"
#include "playtest/Script.hpp"
#include "playtest/TestApp.hpp"
#include "services/local/Switchboard.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"

namespace palq {
namespace {

Key KeyNamed(const std::string& name) {
    for (const Key key : EnumValues<Key>()) {
        // Case is ignored on both sides, so scripts may write key names in any case.
        if (ToLower(ToString(key)) == ToLower(name)) {
            return key;
        }
    }
    throw PlaytestFailure(fmt::format("There is no key \"{}\"; there are {}", name, Join(EnumValues<Key>(), ", ")));
}

/// The whole state but for the board's cells, which would drown the rest.
std::string Summary(const Json& state) {
    Json::Object members = state.AsObject();
    // Works on a copy of the members, so the caller's state keeps its cells.
    std::erase_if(members, [](const auto& member) { return member.first == "cells"; });
    return Json(members).Dump();
}

/// What the store holds of the player's progress, as the next start would find it: the wallet, the current level, the
/// best stars and the record of each level up to the one after the current.
Json Ledger() {
    Json ledger;
    ledger["gold"] = PlayerPrefsModel::GetInt("MyGold");
    ledger["stars"] = PlayerPrefsModel::GetInt("MyStar");
    ledger["accumulatedStars"] = PlayerPrefsModel::GetInt("MyAccumulateStar");
    // A store without a level counts as level 1, so the loop below still looks at the first
    // records.
    const int current = PlayerPrefsModel::GetInt("CurrentLevel", 1);
    ledger["currentLevel"] = current;
    ledger["bestStars"] = PlayerPrefsModel::GetString("BestStartData");
    ledger["levels"] = Json::Object();
    const GameData& player = GameModel::Instance->GameData;
    // With 7 as the current level this asks for levels 1 to 8, but never beyond kMostLevels. A
    // level without a record gets no entry.
    for (int level = 1; level <= std::min(current + 1, GameData::kMostLevels); ++level) {
        if (const std::optional<SSD> record = player.SSD_Load(level)) {
            ledger["levels"][std::to_string(level)] = ToJsonValue(*record);
        }
    }
    return Json::Object{{"ledger", ledger}};
}

/// The machine in play stops every reel where the words say, from the left, until it is given none.
void SetSlotStops(const Words& words) {
    const Ref<slot::SlotController> machine = slot::SlotController::CurrentSlot;
    if (!machine) {
        throw PlaytestFailure("No machine is in play");
    }
    const std::vector<Ref<slot::SlotGroupBehavior>>& reels = machine->slotGroupsBeh;
    // Either no words, which ends the simulation, or exactly one for each reel; the count is
    // tested before any reel is touched.
    if (words.Count() != 0 && words.Count() != std::ssize(reels)) {
        throw PlaytestFailure(fmt::format("The machine has {} reels", reels.size()));
    }
    for (int reel = 0; reel < std::ssize(reels); ++reel) {
        reels.at(reel)->simulate = words.Count() > 0;
        if (words.Count() > 0) {
            // The position is replaced only when one is given. Without words the old one stays,
            // but simulate is off.
            reels.at(reel)->simPos = words.Int(reel);
        }
    }
}

} // namespace

void Script::AddInputCommands() {
    // Press and release share this button, so that a release lets go of the one pressed last. The
    // pointer is shared because both functions outlive this method.
    const auto held = std::make_shared<PointerButton>(PointerButton::Left);
    Add("tap", [this](const Words& words) {
        // `tap 100 200` is a point, while `tap Play` and `tap Play again` go by name. Two words of
        // which the first is a number are always taken as a point.
        const bool isPoint = words.Count() == 2 && ParseFloat(words.Text(0));
        isPoint ? App.Tap(words.Point(0)) : App.Tap(words.Rest());
    });
    Add("press", [this, held](const Words& words) {
        *held = words.Count() > 2 && words.Text(2) == "right" ? PointerButton::Right : PointerButton::Left;
        App.Send(input::Press{words.Point(0), *held});
    });
    Add("move", [this](const Words& words) { App.Send(input::Move{words.Point(0)}); });
    Add("release", [this, held](const Words&) { App.Send(input::Release{*held}); });
    Add("scroll", [this](const Words& words) {
        // The wheel event carries no position, so the pointer has to be moved there first.
        App.Send(input::Move{words.Point(0)});
        App.Send(input::Wheel{words.Number(2)});
    });
    Add("key", [this](const Words& words) { App.PressKey(KeyNamed(words.Text(0))); });
    Add("hold", [this](const Words& words) {
        const Key key = KeyNamed(words.Text(0));
        // Any word but "on" lets the key go. Both branches are made an input::Event because the
        // conditional needs one common type.
        App.Send(words.Text(1) == "on" ? input::Event(input::KeyDown{key}) : input::Event(input::KeyUp{key}));
    });
    Add("console", [this](const Words& words) {
        // The console is used through its Instance, so the application has to be loaded first. The
        // step afterwards lets a frame run before the script's next line.
        App.WaitUntilLoaded();
        if (!DebugConsole::Instance->Execute(words.Rest())) {
            throw PlaytestFailure("The console has no such command");
        }
        App.Step();
    });
    Add("type", [this](const Words& words) { App.Send(input::Text{words.Rest()}); });
}

void Script::AddWorldCommands() {
    Add("wait", [this](const Words& words) { App.Wait(words.Number(0)); });
    Add("clock", [](const Words& words) { WallClock::Jump(TimeSpan::FromSeconds(words.Number(0))); });
    Add("service", [](const Words& words) { Switchboard::Set(words.Text(0), words.Text(1)); });
    Add("close", [this](const Words&) { App.CloseWindow(); });
    Add("restart", [this](const Words&) { App.Restart(); });
    Add("wipe", [this](const Words&) { App.Wipe(); });
    Add("progress", [this](const Words& words) {
        constexpr int kAllStars = 3;
        // The stars are optional: `progress 12` means level 12 with 3 stars, `progress 12 1` the
        // same level with 1.
        App.RestartAtLevel(words.Int(0), words.Count() > 1 ? words.Int(1) : kAllStars);
    });
    Add("store", [this](const Words& words) {
        // The slot game keeps its values in the engine's plain preferences, the match-3 game its own enciphered.
        if (App.Options().launch.mode == LaunchMode::Slot) {
            Preferences::SetString(words.Text(0), words.Rest(1));
            return;
        }
        App.WaitUntilLoaded();
        PlayerPrefsModel::SetString(words.Text(0), words.Rest(1));
    });
    Add("allow", [this](const Words& words) { App.AllowError(words.Rest()); });
    Add("stops", [](const Words& words) { SetSlotStops(words); });
}

void Script::AddLookingCommands() {
    Add("shot",
        [this](const Words& words) { App.Shot(ShotDir / words.Text(0), words.Count() > 1 ? words.Number(1) : 1); });
    Add("state", [this](const Words&) {
        fmt::print("{}\n", App.State().Dump());
        // Whole, even when the program is killed a moment later.
        std::fflush(stdout);
    });
    Add("note", [](const Words& words) {
        // Going through Json escapes quotes in the note, so the line stays valid whatever the
        // text.
        fmt::print("{}\n", Json(Json::Object{{"note", words.Rest()}}).Dump());
        std::fflush(stdout);
    });
    Add("ledger", [this](const Words&) {
        // Ledger reads the player's data through GameModel::Instance, so loading has to be over
        // before it is called.
        App.WaitUntilLoaded();
        fmt::print("{}\n", Ledger().Dump());
        std::fflush(stdout);
    });

    // Shared by `expect` and `until`, which differ only in patience. Each keeps its own copy of
    // this function, since the local one is gone when they run.
    const auto require = [this](const Words& words, float patience) {
        constexpr int kFramesBetweenLooks = 3;
        const Expectation expectation(words.Text(0), words.Rest(1));
        // The state is looked at before the time, so even a patience of 0 gets one look: `expect`
        // then passes or throws without letting a frame run. `until` steps 3 frames between looks,
        // and a value that is right only in between can be missed.
        for (const Moment start(Time::SystemClock()); !expectation.IsMetBy(App.State());
             App.Step(kFramesBetweenLooks)) {
            if (start.Elapsed() >= patience) {
                // One state serves both parts of the message, so the value named and the summary
                // agree.
                const Json state = App.State();
                throw PlaytestFailure(fmt::format("it is {}\n{}", expectation.Actual(state), Summary(state)));
            }
        }
    };
    Add("expect", [require](const Words& words) { require(words, 0); });
    Add("until", [require](const Words& words) { require(words, 2 * TestApp::kPatienceSeconds); });
}

} // namespace palq
