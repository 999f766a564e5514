/*
 * Changes one spot of a level in its JSON form, reads the result back, vets it, and has the bot
 * play it against a frame limit. The change functions share one signature: they edit the member
 * list in place and return a text of what they did. A single random source, seeded per mutation,
 * feeds the choice of function and the draws inside it. Adding, removing or reordering a draw
 * therefore gives old seeds other changes.
 */
#include "playtest/match/LevelMutation.hpp"

#include <limits>

#include "engine/core/Random.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "playtest/match/Bot.hpp"

namespace palq {
namespace {

using Members = Json::Object;

// The name must be in the list, for the search result is used without a test. The reference points
// into the list, so it holds only while no member is added or removed; the changes here just
// assign values.
Json& Member(Members& members, std::string_view name) {
    return std::ranges::find(members, name, &Members::value_type::first)->second;
}

// Keeps the order of the members, so the same draw picks the same name again. The names are copies
// and stay good while the members are changed.
template <class Test>
std::vector<std::string> NamesOf(const Members& members, Test test) {
    std::vector<std::string> names;
    for (const auto& [name, value] : members) {
        if (test(value)) {
            names.push_back(name);
        }
    }
    return names;
}

// Judges by the first entry alone. An empty list does not count, which leaves ChangeLine at least
// one entry to draw from.
bool IsFlagList(const Json& value) {
    return value.IsArray() && !value.AsArray().empty() && value.AsArray().front().IsBool();
}

/// A number such as a slip makes, or one just beside the one that was there.
std::int64_t AnyNumber(RandomSource& random, std::int64_t now) {
    constexpr int kKinds = 7;
    constexpr int kSomeNumber = 120;
    // The upper end of a range is left out, as the index draws in this code rely on. The draw is
    // thus 0 to 6, and 6 falls to the default.
    switch (random.Range(0, kKinds)) {
    case 0:
        return 0;
    case 1:
        return -5;
    case 2:
        return std::numeric_limits<int>::max();
    case 3:
        return now + 1;
    case 4:
        return now - 1;
    case 5:
        return random.Range(0, kSomeNumber);
    default:
        // A factor from 2 to 5: 25 becomes 50, 75, 100 or 125. A 0 stays 0, so a mutation can
        // leave the level as it was.
        return now * random.Range(2, 6);
    }
}

// Passes through ToJsonValue, so the value has the form in which a level stores it. The draw may
// hit the value that is already there.
template <class E>
Json AnyOf(RandomSource& random) {
    const std::vector<E> values = EnumValues<E>();
    return ToJsonValue(values.at(random.Range(0, static_cast<int>(values.size()))));
}

/// One kind of change; it returns what it changed.
using Change = std::string (*)(Members&, RandomSource&);

// Looks at the level's own integer members; those nested in lists, such as a goal's count or a
// layer's defence, are changed by ChangeGoals and ChangeLayers.
std::string ChangeNumber(Members& members, RandomSource& random) {
    const std::vector<std::string> names = NamesOf(members, [](const Json& value) { return value.IsInteger(); });
    const std::string& name = names.at(random.Range(0, static_cast<int>(names.size())));
    Json& value = Member(members, name);
    value = AnyNumber(random, value.AsLong());
    return fmt::format("{}: {}", name, value.AsLong());
}

std::string FlipFlag(Members& members, RandomSource& random) {
    const std::vector<std::string> names = NamesOf(members, [](const Json& value) { return value.IsBool(); });
    const std::string& name = names.at(random.Range(0, static_cast<int>(names.size())));
    Member(members, name) = !Member(members, name).AsBool();
    return fmt::format("{}: flipped", name);
}

std::string ChangeLine(Members& members, RandomSource& random) {
    const std::vector<std::string> names = NamesOf(members, IsFlagList);
    const std::string& name = names.at(random.Range(0, static_cast<int>(names.size())));
    // The list is edited as a copy and takes effect when it is assigned back below. The other list
    // changes work the same way, so leaving out that last assignment would report a change that
    // never happened.
    Json::Array flags = Member(members, name).AsArray();
    std::string change;
    // One time in four the whole list is switched off; otherwise a single entry is flipped.
    if (random.Range(0, 4) == 0) {
        std::ranges::fill(flags, Json(false));
        change = "all off";
    } else {
        const int entry = random.Range(0, static_cast<int>(flags.size()));
        flags.at(entry) = !flags.at(entry).AsBool();
        change = fmt::format("{} flipped", entry);
    }
    Member(members, name) = flags;
    return fmt::format("{}: {}", name, change);
}

std::string ChangeOdds(Members& members, RandomSource& random) {
    constexpr std::array kOdds{0.0f, 1.0f, 5.0f, 100.0f, 101.0f, 1e38f, -1.0f, 0.3f};
    Json::Array odds = Member(members, "appearColorProbability").AsArray();
    const int entry = random.Range(0, static_cast<int>(odds.size()));
    const float weight = kOdds.at(random.Range(0, static_cast<int>(kOdds.size())));
    // Replaces one weight and leaves the rest, so the sum of the list moves with it: 100 in place
    // of 20 adds 80.
    odds.at(entry) = weight;
    Member(members, "appearColorProbability") = odds;
    return fmt::format("appearColorProbability {}: {}", entry, weight);
}

std::string ChangeGoals(Members& members, RandomSource& random) {
    Json::Array goals = Member(members, "missionInfo").AsArray();
    std::string change;
    const int goal = random.Range(0, static_cast<int>(goals.size()));
    // An empty list has no goal to remove or alter, so it goes to the clearing branch, the one
    // that does not use the index drawn above.
    switch (goals.empty() ? 0 : random.Range(0, 5)) {
    case 0:
        goals.clear();
        change = "cleared";
        break;
    case 1:
        goals.erase(goals.begin() + goal);
        change = fmt::format("{} removed", goal);
        break;
    case 2:
        goals.at(goal)["kind"] = AnyOf<MissionKind>(random);
        change = fmt::format("{} of kind {}", goal, goals.at(goal)["kind"].AsString());
        break;
    case 3: {
        Json& count = goals.at(goal)["count"];
        count = AnyNumber(random, count.AsLong());
        change = fmt::format("{} of count {}", goal, count.AsLong());
        break;
    }
    default:
        // The copy goes to the end: with goals A and B and index 0, the list becomes A, B, A.
        goals.push_back(goals.at(goal));
        change = fmt::format("{} twice", goal);
        break;
    }
    Member(members, "missionInfo") = goals;
    return fmt::format("missionInfo: {}", change);
}

std::string ChangeLayers(Members& members, RandomSource& random) {
    Json::Array cells = Member(members, "panels").AsArray();
    const int cell = random.Range(0, kCellCount);
    Json::Array layers = cells.at(cell)["listinfo"].AsArray();
    std::string change;
    // A cell without layers can only gain one, since the next two branches index into the list.
    switch (layers.empty() ? 0 : random.Range(0, 4)) {
    case 0: {
        Json layer =
            Json::Object{{"paneltype", AnyOf<PanelType>(random)}, {"defence", random.Range(-1, 8)}, {"value", 0}};
        // The text is put together before the layer is moved into the list, after which its
        // contents could no longer be relied on.
        change = fmt::format("+ {} {}", layer["paneltype"].AsString(), layer["defence"].AsInt());
        layers.push_back(std::move(layer));
        break;
    }
    case 1: {
        const int layer = random.Range(0, static_cast<int>(layers.size()));
        // The name must be read before the erase, which destroys the layer.
        change = fmt::format("- {}", layers.at(layer)["paneltype"].AsString());
        layers.erase(layers.begin() + layer);
        break;
    }
    case 2: {
        Json& layer = layers.at(random.Range(0, static_cast<int>(layers.size())));
        layer["defence"] = random.Range(-1, 9);
        change = fmt::format("{} of defence {}", layer["paneltype"].AsString(), layer["defence"].AsInt());
        break;
    }
    default:
        layers = {Json::Object{{"paneltype", "Default_Empty"}, {"defence", -1}, {"value", 0}}};
        change = "a hole";
        break;
    }
    cells.at(cell)["listinfo"] = layers;
    Member(members, "panels") = cells;
    // Cells are numbered row by row, so the remainder is the column and the quotient the row: with
    // 9 to a side, cell 31 is (4, 3).
    return fmt::format("cell ({}, {}): {}", cell % kBoardSize, cell / kBoardSize, change);
}

// Piece and color are drawn apart from each other, so pairs that do not go together can arise.
// Telling those is left to FindLevelFault.
std::string ChangePiece(Members& members, RandomSource& random) {
    const int cell = random.Range(0, kCellCount);
    Json::Array items = Member(members, "items").AsArray();
    Json::Array colors = Member(members, "colors").AsArray();
    items.at(cell) = AnyOf<ItemType>(random);
    colors.at(cell) = AnyOf<ColorType>(random);
    const std::string change = fmt::format("cell ({}, {}): {} {}", cell % kBoardSize, cell / kBoardSize,
                                           items.at(cell).AsString(), colors.at(cell).AsString());
    Member(members, "items") = items;
    Member(members, "colors") = colors;
    return change;
}

std::string ChangeDirections(Members& members, RandomSource& random) {
    Json::Array directions = Member(members, "DropDirs").AsArray();
    // A level may have no directions at all, and then there is no cell to index. A number is
    // changed instead, so the seed still yields a mutation.
    if (directions.empty()) {
        return ChangeNumber(members, random);
    }
    const int cell = random.Range(0, kCellCount);
    Json::Array sides;
    for (const DROP_DIR side : EnumValues<DROP_DIR>()) {
        // Each side is taken one time in three, on its own; the cell may end up with several
        // directions or with none.
        if (random.Range(0, 3) == 0) {
            sides.push_back(ToJsonValue(side));
        }
    }
    directions.at(cell) = sides;
    Member(members, "DropDirs") = directions;
    return fmt::format("cell ({}, {}): DropDirs {}", cell % kBoardSize, cell / kBoardSize, Json(sides).Dump());
}

// Numbers come twice, for there are many of them.
constexpr std::array<Change, 9> kChanges{ChangeNumber, ChangeNumber, FlipFlag,    ChangeLine,      ChangeOdds,
                                         ChangeGoals,  ChangeLayers, ChangePiece, ChangeDirections};

} // namespace

LevelMutation MutateLevel(const LevelData& level, std::uint64_t seed) {
    RandomSource random(seed);
    Members members = ToJsonValue(level).AsObject();
    // The drawn function runs inside this initializer and edits the members, which must therefore
    // be filled before it and read back after it.
    LevelMutation mutation{.change = kChanges.at(random.Range(0, static_cast<int>(kChanges.size())))(members, random)};
    try {
        mutation.level.emplace();
        ReadJsonValue(Json(std::move(members)), *mutation.level);
    } catch (const JsonError& error) {
        // The reader may have filled part of the level before it threw, so what is there is thrown
        // away.
        mutation.level.reset();
        mutation.refusal = fmt::format("it does not read as a level: {}", error.what());
        return mutation;
    }
    // A level refused here stays in the mutation, unlike one that could not be read. Whether to
    // play it is told by the refusal, not by the presence of a level.
    if (const std::optional<LevelFault> fault = FindLevelFault(*mutation.level)) {
        mutation.refusal = fault->ToString();
    }
    return mutation;
}

std::int64_t MostFramesToEnd(const LevelData& level) {
    // The slowest level of the game takes about 330 frames a move, its bonus phase included.
    constexpr std::int64_t kFramesPerMove = 1200;
    constexpr std::int64_t kFramesToOpenAndEnd = 1200;
    // 25 moves give 1200 + 1200 * 25 = 31200 frames. The constants are 64 bits wide, so a mutated
    // limit of 2147483647 moves, about 2.6 trillion frames, does not overflow.
    return kFramesToOpenAndEnd + (kFramesPerMove * level.limit_Move);
}

// The mutation must hold a level, which is so whenever it has no refusal.
Json PlayMutation(TestApp& app, const LevelMutation& mutation) {
    const MatchDriver driver(app);
    Bot bot(app);
    // Taken before the level is opened, so the frames of the opening count too.
    const Moment start(Time::SystemClock());
    const std::int64_t most = MostFramesToEnd(*mutation.level);
    try {
        driver.Open(*mutation.level);
        while (!MatchDriver::IsOver()) {
            // Single moves are played in place of PlayToEnd so that the frame limit can be tested
            // between them. The test also follows the last move: a game that ends beyond the limit
            // still fails.
            bot.PlayMove();
            if (start.ElapsedFrames() > most) {
                throw PlaytestFailure(fmt::format("the level has not ended in {} frames", start.ElapsedFrames()));
            }
        }
    } catch (const PlaytestFailure& failure) {
        // Puts the change in front of the message, so a failure deep in the match names the
        // mutation that led to it.
        throw PlaytestFailure(fmt::format("After \"{}\": {}", mutation.change, failure.what()));
    }
    const MatchModel& match = *MatchModel::Instance;
    return Json::Object{{"change", mutation.change},
                        {"outcome", match.MatchState == MatchState::GameClear ? "cleared" : ToString(match.Failure)},
                        {"frames", start.ElapsedFrames()},
                        {"mostFrames", most}};
}

int LevelOfMutation(std::uint64_t seed, int levelCount) {
    // With 100 levels, seed 0 gives level 1, seed 99 level 100, and seed 100 level 1 again. The
    // count must be above zero.
    return static_cast<int>(seed % static_cast<std::uint64_t>(levelCount)) + 1;
}

} // namespace palq
