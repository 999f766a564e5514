/*
 * Turns the text of a sketch into a LevelData. SketchReader goes over the lines twice, first for
 * the legend and then for the statements and picture rows, which it hands to methods through a
 * table of names. Some statements write to the level directly, some set a field by its JSON name,
 * and what is drawn gathers in a SketchBoard that is written into the level last. ParseSketch then
 * has the finished level checked, and LoadSketch adds the file's name to errors.
 */
#include "playtest/sketch/Sketch.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/Json.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "playtest/sketch/SketchBoard.hpp"
#include "playtest/sketch/SketchPaths.hpp"

namespace palq {
namespace {

/// The goal kinds from `first` up to the next family's are of one type, which a flag of the level switches on.
struct GoalFamily {
    // The lowest kind of the family; the family ends where the next entry begins.
    MissionKind first;
    MissionType type;
    // Null for a family that has no flag.
    bool LevelData::* flag;
};

// Has to stay sorted by `first`, because AddGoal searches it by halves. The entry for None at the
// front makes sure that there is a family before whatever the search finds.
constexpr std::array<GoalFamily, 10> kGoalFamilies{{
    {MissionKind::None, MissionType::OrderN, &LevelData::isOrderNMission},
    {MissionKind::Line, MissionType::OrderS, &LevelData::isOrderSMission},
    {MissionKind::Wafer, MissionType::Wafer, &LevelData::isWaferMission},
    {MissionKind::StrawberryCake, MissionType::Food, &LevelData::isFoodMission},
    {MissionKind::Bear, MissionType::Bear, &LevelData::isBearMission},
    {MissionKind::IceCream, MissionType::IceCream, &LevelData::isIceCreamMission},
    {MissionKind::Jam, MissionType::Jam, &LevelData::isJamMission},
    {MissionKind::Relic, MissionType::Relic, nullptr},
    {MissionKind::Score, MissionType::Score, &LevelData::isScoreMission},
    {MissionKind::Hunter, MissionType::Hunter, &LevelData::isHunterMission},
}};

/// The goals whose counts the game takes from the board.
constexpr std::array kCountedGoals = {MissionKind::Bread,    MissionKind::LollyCage,    MissionKind::IceCage,
                                      MissionKind::Cracker,  MissionKind::Bottle,       MissionKind::S_Tree,
                                      MissionKind::TimeBomb, MissionKind::FireTimeBomb, MissionKind::Wafer,
                                      MissionKind::IceCream, MissionKind::Jam};

/// Reads "all", "none", or numbers and ranges such as "0-2 6".
Json ReadLines(SketchWords& words) {
    // All lines start open after "all" and closed otherwise, so the first one tells whether the
    // word was there.
    Json::Array open(MatchDefines::MaxX, words.Skip("all"));
    if (open.front().AsBool() || words.Skip("none")) {
        return open;
    }
    // Goes on while the next word starts with a digit: "0-2 6 max 3" opens 0, 1, 2 and 6 and
    // leaves "max" to the caller.
    do {
        // A single number has no "-" to split at, so it is both the first and the last of its
        // range. Anything that is not a number becomes -1 and fails the test below.
        const std::vector<std::string> ends = Split(words.Peek(), '-');
        const int first = ParseInt(ends.front()).value_or(-1);
        const int last = ParseInt(ends.back()).value_or(-1);
        // The two ends are passed as if they were a column and a row, which checks both against
        // the board at once.
        if (!MatchDefines::IsOnGrid(first, last) || first > last) {
            words.Refuse("all, none, or numbers and ranges from 0 to 8");
        }
        std::fill(open.begin() + first, open.begin() + last + 1, true);
        words.Take();
    } while (ParseInt(words.Peek().substr(0, 1)));
    return open;
}

class SketchReader {
public:
    LevelData Read(std::string_view text);

private:
    using Statement = void (SketchReader::*)(SketchWords&);
    using Painter = std::function<void(glm::ivec2 cell, std::string_view token)>;

    static const std::map<std::string_view, Statement>& Statements();
    void ReadLine(std::string_view line);
    void BeginPicture(SketchWords& words, Painter painter);
    void ReadPictureRow(SketchWords& words);
    void ReadLegend(const std::vector<std::string>& lines);
    void AddGoal(MissionKind kind, int count);
    void SetField(const std::string& name, Json value);
    // Writes the whole level out as JSON to look for one name, so the names that a sketch can set
    // are those of the level's JSON form.
    bool HasField(const std::string& name) const { return ToJsonValue(level).Find(name) != nullptr; }

    void Id(SketchWords& words) { level.Id = words.Take(); }
    void Note(SketchWords& words) { level.Description = words.TakeRest(); }
    void Hard(SketchWords&) { level.DifficultLevel = DifficultLevel::Hard; }
    void Moves(SketchWords& words) { level.limit_Move = words.TakeNumber(); }
    void Still(SketchWords&) { board.StillFill = true; }
    void Belt(SketchWords& words) { ReadBelt(words, board); }
    void Stars(SketchWords& words);
    void Colors(SketchWords& words);
    void Goals(SketchWords& words);
    void Board(SketchWords& words);
    void Gravity(SketchWords& words);
    void Warp(SketchWords& words);
    void Spawn(SketchWords& words);
    void Jewels(SketchWords& words);
    void Focus(SketchWords& words);
    void Set(SketchWords& words);

    LevelData level;
    SketchBoard board;
    // Counted from 1 in both passes, for the error message.
    int lineNumber = 0;
    // The number that an entrance and its exit share.
    int warpCount = 0;
    // Whether the text chose its colours; if not, Read chooses them at the end.
    bool colorsStated = false;

    /// Set while the rows of a picture are being read.
    Painter paint;
    // Where the next row of the picture begins; it moves down with each row.
    glm::ivec2 rowStart{};
    // 0 until the first row has been read.
    int pictureWidth = 0;
};

const std::map<std::string_view, SketchReader::Statement>& SketchReader::Statements() {
    static const std::map<std::string_view, Statement> statements = {
        {"id", &SketchReader::Id},       {"note", &SketchReader::Note},       {"hard", &SketchReader::Hard},
        {"moves", &SketchReader::Moves}, {"stars", &SketchReader::Stars},     {"colors", &SketchReader::Colors},
        {"goals", &SketchReader::Goals}, {"still", &SketchReader::Still},     {"board", &SketchReader::Board},
        {"belt", &SketchReader::Belt},   {"gravity", &SketchReader::Gravity}, {"warp", &SketchReader::Warp},
        {"spawn", &SketchReader::Spawn}, {"jewels", &SketchReader::Jewels},   {"focus", &SketchReader::Focus},
        {"set", &SketchReader::Set},
    };
    return statements;
}

bool IsLegendLine(std::string_view line) {
    // One character, a space and "=", as in "A = Bomb".
    return line.size() > 2 && line.substr(1, 2) == " =";
}

LevelData SketchReader::Read(std::string_view text) {
    constexpr int kGoalOutOfReach = 9'999'999;
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) {
        // Without a comment, find gives npos and the whole line stays. Lines are emptied but never
        // removed, so their numbers still fit the text.
        line = Trim(line.substr(0, line.find("//")));
    }
    // Defaults are read as ordinary statements ahead of the text, so the text's own statements
    // replace them.
    for (const std::string_view line : {"moves 20", "stars 1000 5000 10000", "spawn Normal"}) {
        ReadLine(line);
    }
    try {
        ReadLegend(lines);
        // The counter is a member that both passes keep up to date, so an error from either is
        // reported with the line that it came from.
        for (lineNumber = 1; const std::string& line : lines) {
            ReadLine(line);
            ++lineNumber;
        }
    } catch (const std::runtime_error& error) {
        throw SketchError(fmt::format("line {}: {}", lineNumber, error.what()));
    }
    // A sketch that states no goals gets a score that is practically out of reach.
    if (level.missionInfo.empty()) {
        AddGoal(MissionKind::Score, kGoalOutOfReach);
    }
    // Decided only after the last line, because "still" may stand anywhere and changes the
    // default.
    if (!colorsStated) {
        // A still board keeps to its own colours when the game recolours or refills it.
        SketchWords words(board.StillFill ? "blue, purple, orange" : "6");
        Colors(words);
    }
    board.WriteTo(level);
    return level;
}

/// The legend may stand anywhere, so it is read first.
void SketchReader::ReadLegend(const std::vector<std::string>& lines) {
    for (lineNumber = 1; const std::string& line : lines) {
        if (IsLegendLine(line)) {
            // The search starts at the second character, so "=" can itself be a glyph.
            SketchWords words(std::string_view(line).substr(line.find('=', 1) + 1));
            board.Define(line.front(), words);
        }
        ++lineNumber;
    }
}

void SketchReader::ReadLine(std::string_view line) {
    SketchWords words(line);
    // Blank lines and legend lines do not end a picture; its rows may go on after them.
    if (words.AtEnd() || IsLegendLine(line)) {
        return;
    }
    // The name of a statement wins over a picture row, so a row cannot begin with such a word.
    if (const auto statement = Statements().find(words.Peek()); statement != Statements().end()) {
        // Cleared before the statement runs, since that statement may begin a picture of its own.
        // Clearing it afterwards would lose the new one.
        paint = nullptr;
        words.Take();
        (this->*statement->second)(words);
        // Words that the statement did not use are an error.
        words.ExpectEnd();
    } else if (paint) {
        ReadPictureRow(words);
    } else {
        words.Refuse("a statement");
    }
}

void SketchReader::BeginPicture(SketchWords& words, Painter painter) {
    // Without "at" the picture starts in the top left corner.
    rowStart = words.Skip("at") ? words.TakeCell() : glm::ivec2(0);
    pictureWidth = 0;
    paint = std::move(painter);
}

void SketchReader::ReadPictureRow(SketchWords& words) {
    int width = 0;
    for (; !words.AtEnd(); ++width) {
        // Checked for each cell before it is painted. The picture may be smaller than the board,
        // but must not reach past it.
        if (!MatchDefines::IsOnGrid(rowStart.x + width, rowStart.y)) {
            throw SketchError("the picture runs off the board");
        }
        paint({rowStart.x + width, rowStart.y}, words.Take());
    }
    // The first row sets the width and the later ones must keep to it.
    if (pictureWidth != 0 && width != pictureWidth) {
        throw SketchError(fmt::format("this row has {} cells and the one above has {}", width, pictureWidth));
    }
    pictureWidth = width;
    ++rowStart.y;
}

void SketchReader::Board(SketchWords& words) {
    BeginPicture(words, [this](glm::ivec2 cell, std::string_view token) { board.Draw(cell, token); });
}

void SketchReader::Gravity(SketchWords& words) {
    level.isUseGravity = true;
    // "gravity ^" sets the whole board at once. With nothing or "at" after it, a picture of arrows
    // follows.
    if (!words.AtEnd() && words.Peek() != "at") {
        level.DropDirs.assign(MatchDefines::CellCount, ReadArrows(words.Take()));
        return;
    }
    // Adds only the entries that are not there yet, so a second picture keeps the directions of an
    // earlier gravity statement.
    level.DropDirs.resize(MatchDefines::CellCount, {DROP_DIR::U});
    BeginPicture(words, [this](glm::ivec2 cell, std::string_view token) {
        level.DropDirs.at(MatchDefines::IndexOf(cell.x, cell.y)) = ReadArrows(token);
    });
}

void SketchReader::Stars(SketchWords& words) {
    level.scoreStar1 = words.TakeNumber();
    level.scoreStar2 = words.TakeNumber();
    level.scoreStar3 = words.TakeNumber();
}

// "colors 5" takes the first five at equal weight; "colors blue 3 orange" takes two, with blue
// three times as likely as orange.
void SketchReader::Colors(SketchWords& words) {
    colorsStated = true;
    const int firstFew = words.NumberIfAny().value_or(0);
    // Goes over all colours, so nothing is left of an earlier choice.
    for (int index = 0; index < MatchDefines::MaxColor; ++index) {
        level.appearColor.at(index) = index < firstFew;
        level.appearColorProbability.at(index) = index < firstFew ? 1 : 0;
    }
    while (const auto color = words.ColorIfAny()) {
        const std::optional<float> weight = ParseFloat(words.Peek());
        if (weight) {
            words.Take();
        }
        // Colour 0 is None and has no entry in these lists, hence the step down by one.
        level.appearColor.at(ToInt(*color) - 1) = true;
        level.appearColorProbability.at(ToInt(*color) - 1) = weight.value_or(1);
    }
}

void SketchReader::Goals(SketchWords& words) {
    do {
        const auto kind = words.TakeName<MissionKind>("a kind of goal");
        // Such a goal may leave its number out and then gets 0: "goals Bomb 2 Jam" adds 2 bombs
        // and a jam goal of 0. For other kinds the number is required.
        const bool isCounted = std::ranges::count(kCountedGoals, kind) > 0;
        AddGoal(kind, isCounted ? words.NumberIfAny().value_or(0) : words.TakeNumber());
    } while (!words.AtEnd());
}

void SketchReader::AddGoal(MissionKind kind, int count) {
    // Finds the first family that begins after the kind, and steps back one. For Wafer the search
    // stops at StrawberryCake, so the family is Wafer's.
    const GoalFamily& family = *std::prev(std::ranges::upper_bound(kGoalFamilies, kind, {}, &GoalFamily::first));
    // The first goal decides the type of the level, so this has to be tested before the goal is
    // added.
    if (level.missionInfo.empty()) {
        level.missionType = family.type;
    }
    if (family.flag) {
        level.*family.flag = true;
    }
    level.missionInfo.push_back({.type = family.type, .kind = kind, .count = count});
}

void SketchReader::Warp(SketchWords& words) {
    // Both ends get the same number, and the counter moves on only after the pair.
    board.AddLayer(words.TakeCell(), PanelType::Warp_In, warpCount);
    board.AddLayer(words.TakeCell(), PanelType::Warp_Out, warpCount);
    ++warpCount;
}

// "spawn Spiral max 3 0-2" sets Spiral_MaxExist to 3 and opens SpiralSpawnLine for the first three
// columns.
void SketchReader::Spawn(SketchWords& words) {
    struct Pace {
        std::string_view word;
        std::string_view field;
        int usual;
    };
    constexpr std::array<Pace, 4> kPaces{
        {{"max", "_MaxExist", 1}, {"min", "_MinExist", 0}, {"every", "_Interval", 1}, {"batch", "_SpawnCnt", 1}}};

    const std::string name = words.Take();
    // The names of the level's fields begin with the family, and two families are spelled
    // differently there.
    const std::string family = name == "Normal" ? "default" : name == "Food" ? "food" : name;
    if (family != "Bear") {
        SetField(family + "SpawnLine", Json::Array(MatchDefines::MaxX, true));
    }
    // Sets the family back to its usual pace, so a second statement for it starts afresh. Fields
    // that the family lacks are passed over.
    for (const Pace& pace : kPaces) {
        if (const std::string field = family + std::string(pace.field); HasField(field)) {
            SetField(field, pace.usual);
        }
    }
    while (!words.AtEnd()) {
        if (const auto pace = std::ranges::find(kPaces, words.Peek(), &Pace::word); pace != kPaces.end()) {
            words.Take();
            // Here a missing field is not passed over: SetField refuses a pace that the family
            // does not have.
            SetField(family + std::string(pace->field), words.TakeNumber());
        } else if (words.Skip("always")) {
            SetField(family + "_SpawnCondition", "Always");
        } else if (words.Skip("rows")) {
            SetField(family + "SpawnLineY", ReadLines(words));
        } else {
            // The word may be left out. Whatever was not recognised above also ends up here, and
            // ReadLines refuses it if it is no list of lines.
            words.Skip("columns");
            SetField(family + "SpawnLine", ReadLines(words));
        }
    }
}

void SketchReader::Jewels(SketchWords& words) {
    // The statement has to name a piece for every place in the level's list; a colour after each
    // is optional.
    for (std::size_t jewel = 0; jewel < level.JewelTreeItem.size(); ++jewel) {
        const auto type = words.TakeName<ItemType>("a kind of piece");
        level.JewelTreeItem.at(jewel) = type;
        level.JewelTreeItemColor.at(jewel) = words.ColorIfAny().value_or(UsualColor(type));
    }
}

void SketchReader::Focus(SketchWords& words) {
    do {
        const glm::ivec2 cell = words.TakeCell();
        level.focus.push_back(MatchDefines::IndexOf(cell.x, cell.y));
    } while (!words.AtEnd());
}

void SketchReader::Set(SketchWords& words) {
    const std::string field = words.Take();
    // A number is tried first, then a truth value, and what is left is kept as a word. The word is
    // taken only when there was no number, since a number has used it up already.
    const std::optional<int> number = words.NumberIfAny();
    const std::string word = number ? "" : words.Take();
    const std::optional<bool> flag = ParseBool(word);
    SetField(field, number ? Json(*number) : flag ? Json(*flag) : Json(word));
}

void SketchReader::SetField(const std::string& name, Json value) {
    // Turns a misspelt field into an error that names it.
    if (!HasField(name)) {
        throw SketchError(fmt::format("a level has no \"{}\"", name));
    }
    // Reads an object with a single field onto the level as it stands. Spawn sets several fields
    // one after another this way, so the others have to survive each call.
    ReadJsonValue(Json::Object{{name, std::move(value)}}, level);
}

} // namespace

LevelData ParseSketch(std::string_view text, Vetting vetting) {
    LevelData level = SketchReader().Read(text);
    // The check sees the finished level, so its message carries no line number.
    if (const std::optional<LevelFault> fault = FindLevelFault(level, vetting)) {
        throw SketchError(fault->ToString());
    }
    return level;
}

LevelData LoadSketch(const std::filesystem::path& file, Vetting vetting) {
    try {
        return ParseSketch(Files::ReadText(file), vetting);
    } catch (const SketchError& error) {
        throw SketchError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace palq
