/*
 * Shortens a level's text by replacing substrings, and restores it from the same tables read the
 * other way. Compacting goes from small to large: enumeration names, then keys and literals, then
 * white space, then the start of an indented line, and last whole records of the commonest layers,
 * which are looked up in the form that the earlier steps gave them. Expanding has to begin with
 * those records, because they unfold into text that still holds the other marks. Compacted text is
 * no longer valid JSON, so it must be expanded before it is parsed.
 */
#include "engine/core/Strings.hpp"
#include "game/core/level/ConveyerBeltInfo.hpp"
#include "game/core/level/Directions.hpp"
#include "game/core/level/GameDataSystem.hpp"

namespace palq {
namespace {

// The tables of the compaction. Compacted files depend on them, so an entry is never changed or moved.
// Marks are control characters, which JSON text never holds bare, and Greek letters after a number.

struct EnumKind {
    // A function, not the table itself, so that the array below can be a compile-time constant and
    // a table is fetched only when a pass runs.
    const EnumTable& (*table)();
    // Follows the number inside the quotes. It must differ from the other kinds' marks, or one
    // kind's pass would expand another's names.
    std::string_view mark;
    /// Found only inside a layer's addData, where quotes are escaped.
    bool escaped = false;
};

// Where two kinds share a name, the earlier one takes it: a colour "None" is written "0α", as
// ItemType's None is. The text still comes back right, since both expand to the same name.
constexpr std::array kEnumKinds{
    EnumKind{EnumTable::Of<ItemType>, "α"},
    EnumKind{EnumTable::Of<PanelType>, "β"},
    EnumKind{EnumTable::Of<ColorType>, "γ"},
    EnumKind{EnumTable::Of<MysterySettingType>, "δ"},
    EnumKind{EnumTable::Of<MysteryItemType>, "ε"},
    EnumKind{EnumTable::Of<ConveyerBeltDir>, "ζ", true},
    EnumKind{EnumTable::Of<ConveyerBeltType>, "η", true},
    EnumKind{EnumTable::Of<MissionKind>, "θ"},
    EnumKind{EnumTable::Of<MissionType>, "ι"},
    EnumKind{EnumTable::Of<SQR_DIR>, "κ"},
};

// A key's abbreviation is its list's mark and its place in that list.
constexpr char kLiteralMark = '\x0e';
// Matched without quotes, but written with them: true becomes the mark and 0 between quotes.
constexpr std::string_view kLiterals[] = {"true", "false"};

constexpr char kNestedKeyMark = '\x0f';
// Keys inside a layer's addData, which is JSON within a JSON string, so in the text their quotes
// have a backslash before them.
constexpr std::string_view kNestedKeys[] = {"Type", "Dir_In", "Dir_Out", "WaropIndex"};

constexpr char kKeyMark = '\x10';
// clang-format off
constexpr std::string_view kKeys[] = {
    "Id", "Description", "DropDirs", "isUseGravity", "panels", "items", "colors", "focus", "tutorialMask",
    "defaultSpawnLine", "foodSpawnLine", "SpiralSpawnLine", "DonutSpawnLine", "TimeBombSpawnLine",
    "FireTimeBombSpawnLine", "MysterySpawnLine", "ChameleonSpawnLine", "KeySpawnLine", "ClamSpawnLine",
    "defaultSpawnLineY", "foodSpawnLineY", "SpiralSpawnLineY", "DonutSpawnLineY", "TimeBombSpawnLineY",
    "FireTimeBombSpawnLineY", "MysterySpawnLineY", "ChameleonSpawnLineY", "KeySpawnLineY", "ClamSpawnLineY",
    "appearColor", "appearColorProbability", "scoreStar1", "scoreStar2", "scoreStar3", "limit_Move", "missionType",
    "isOrderNMission", "isOrderSMission", "isWaferMission", "isFoodMission", "isBearMission", "isHunterMission",
    "isIceCreamMission", "isJamMission", "isScoreMission", "missionInfo", "food_MaxExist", "food_Interval",
    "food_SpawnCnt", "Spiral_SpawnCondition", "Spiral_MinExist", "Spiral_MaxExist", "Spiral_Interval",
    "Spiral_SpawnCnt", "Donut_SpawnCondition", "Donut_MinExist", "Donut_MaxExist", "Donut_Interval", "Donut_SpawnCnt",
    "TimeBomb_SpawnCondition", "TimeBomb_MinExist", "TimeBomb_MaxExist", "TimeBomb_Interval", "TimeBomb_SpawnCnt",
    "TimeBomb_FirstCount", "Bear_MaxExist", "Bear_Interval", "IceCream_Interval", "IceCreamCreator_Interval",
    "Mystery_SettingType", "Mystery_MinExist", "Mystery_MaxExist", "Mystery_Interval", "Mystery_SpawnCnt",
    "Chameleon_MinExist", "Chameleon_MaxExist", "Chameleon_Interval", "Chameleon_SpawnCnt", "Key_MinExist",
    "Key_MaxExist", "Key_Interval", "Key_SpawnCnt", "S_Tree_SettingType", "JewelTreeItem", "JewelTreeItemColor",
    "DifficultLevel", "FireTimeBomb_SpawnCondition", "FireTimeBomb_MinExist", "FireTimeBomb_MaxExist",
    "FireTimeBomb_Interval", "FireTimeBomb_SpawnCnt", "FireTimeBomb_FirstCount", "Clam_SpawnCondition",
    "Clam_MinExist", "Clam_MaxExist", "Clam_Interval", "Clam_SpawnCnt", "listinfo", "paneltype", "defence", "value",
    "addData", "type", "kind", "count",
};
// clang-format on

constexpr const char* kReturnMark = "\x01";
// CR and LF have separate marks, so text whose lines end in LF alone also comes back as it was,
// though it never gets the shorter line mark or the layer marks below.
constexpr const char* kLineFeedMark = "\x02";
/// Stands for the marks of CR, LF and one tab.
constexpr const char* kIndentedLineMark = "\x03";
/// Entry n - 1 is the mark of n tabs.
constexpr std::array<const char*, 7> kTabMarks{"\x04",     "\x04\x12", "\x04\x13", "\x04\x14",
                                               "\x04\x15", "\x04\x16", "\x04\x17"};

struct Snippet {
    PanelType layer;
    std::string_view mark;
};

constexpr std::array kSnippets{Snippet{PanelType::Default_Full, "\x05"}, Snippet{PanelType::Default_Empty, "\x06"}};

struct Replacement {
    std::string plain;
    std::string compact;
};

using Replacements = std::vector<Replacement>;

// Each replacement works on the result of the one before, so the order of the list is part of the
// format.
std::string Compacted(std::string text, const Replacements& replacements) {
    for (const Replacement& replacement : replacements) {
        text = ReplaceAll(text, replacement.plain, replacement.compact);
    }
    return text;
}

// Walks the list forwards too, not backwards. A list therefore has to put a compact form before
// any other that is its prefix, as WhiteSpace does.
std::string Expanded(std::string text, const Replacements& replacements) {
    for (const Replacement& replacement : replacements) {
        text = ReplaceAll(text, replacement.compact, replacement.plain);
    }
    return text;
}

std::string Quoted(std::string_view name, bool escaped = false) {
    return fmt::format("{0}{1}{0}", escaped ? "\\\"" : "\"", name);
}

// Numbers the members by their place in order of value, not by the value: ItemType's None (-1) is
// "0α", Normal (0) is "1α" and Donut (20) is "9α". A new member with a value between existing ones
// would shift the numbers after it, and files compacted earlier would expand to the wrong names.
Replacements NamesOf(const EnumTable& kind, std::string_view mark, bool escaped) {
    std::vector members(kind.Members().begin(), kind.Members().end());
    std::ranges::sort(members, {}, &EnumTable::Member::value);

    Replacements names;
    for (const EnumTable::Member& member : members) {
        // Only the plain form may have escaped quotes; the compact one has bare quotes either way.
        // The opening quote keeps "1α" from matching inside "11α".
        names.push_back({Quoted(member.name, escaped), Quoted(fmt::format("{}{}", names.size(), mark))});
    }
    return names;
}

Replacements Keys() {
    Replacements keys;
    const auto add = [&](std::span<const std::string_view> names, char mark, const auto& spell) {
        for (std::size_t place = 0; place < names.size(); ++place) {
            // The place is in hexadecimal, so "foodSpawnLine", at place 10, gets the key mark and
            // a. The closing quote keeps place 1 from matching the start of place 10 to 1f.
            keys.push_back({spell(names[place]), Quoted(fmt::format("{}{:x}", mark, place))});
        }
    };
    add(kKeys, kKeyMark, [](std::string_view name) { return Quoted(name); });
    add(kLiterals, kLiteralMark, [](std::string_view name) { return std::string(name); });
    add(kNestedKeys, kNestedKeyMark, [](std::string_view name) { return Quoted(name, true); });
    return keys;
}

/// The longest run of tabs comes first.
Replacements WhiteSpace() {
    Replacements marks;
    // Longest first serves both ways. Compacting splits nine tabs into a run of seven and one of
    // two; expanding must leave the single tab's mark to the end, as every longer mark begins with
    // it.
    for (std::size_t tabs = kTabMarks.size(); tabs > 0; --tabs) {
        marks.push_back({std::string(tabs, '\t'), kTabMarks[tabs - 1]});
    }
    marks.push_back({"\r", kReturnMark});
    marks.push_back({"\n", kLineFeedMark});
    return marks;
}

// Works on marks, so it must follow WhiteSpace. It also catches the first character of a longer
// run's mark: CR, LF and five tabs, \x01\x02\x04\x15, become \x03\x15.
Replacements IndentedLine() {
    return {{std::string(kReturnMark) + kLineFeedMark + kTabMarks.front(), kIndentedLineMark}};
}

std::string CompactedButForSnippets(std::string text) {
    text = GameDataSystem::StringToKey(GameDataSystem::EnumToInt(std::move(text)));
    return Compacted(Compacted(std::move(text), WhiteSpace()), IndentedLine());
}

/// The records of a plain floor and a plain hole, as they stand in a cell's list of layers.
const Replacements& Snippets() {
    static const Replacements snippets = [] {
        // A record matches only with these values and no other member. A floor that has addData or
        // another defence keeps its long form.
        constexpr const char* kRecord = "{0}{{{0}\t\"paneltype\": \"{1}\",{0}\t\"defence\": -1,{0}\t\"value\": 0{0}}}";
        Replacements list;
        for (const Snippet& snippet : kSnippets) {
            // The record is put through the very steps that the level's text goes through, so it
            // matches what a cell's layer has become by then. A change to those steps thus carries
            // over to the snippets by itself. Its members stand seven tabs deep, the longest run
            // that has a mark of its own.
            const std::string record = fmt::format(kRecord, "\r\n\t\t\t\t\t\t", snippet.layer);
            list.push_back({CompactedButForSnippets(record), Quoted(snippet.mark)});
        }
        return list;
    }();
    return snippets;
}

} // namespace

std::string GameDataSystem::Obfuscate(std::string text) {
    return Compacted(CompactedButForSnippets(std::move(text)), Snippets());
}

std::string GameDataSystem::UnObfuscate(std::string text) {
    // Records come first, as they hold marks of names, keys and white space that the later steps
    // have to find.
    text = KeyToString(IntToEnum(Expanded(std::move(text), Snippets())));
    // The line mark goes before the white space: \x03\x15 must turn back into \x01\x02\x04\x15
    // before \x04\x15 can be read as five tabs.
    return Expanded(Expanded(std::move(text), IndentedLine()), WhiteSpace());
}

std::string GameDataSystem::EnumToInt(std::string text) {
    for (const EnumKind& kind : kEnumKinds) {
        text = CompactNames(std::move(text), kind.table(), kind.mark, kind.escaped);
    }
    return text;
}

std::string GameDataSystem::IntToEnum(std::string text) {
    for (const EnumKind& kind : kEnumKinds) {
        text = ExpandNames(std::move(text), kind.table(), kind.mark, kind.escaped);
    }
    return text;
}

std::string GameDataSystem::StringToKey(std::string text) {
    return Compacted(std::move(text), Keys());
}

std::string GameDataSystem::KeyToString(std::string text) {
    // Like the test in ExpandNames, this spares a plain level some hundred passes.
    const bool marked = text.find_first_of(std::string{kKeyMark, kLiteralMark, kNestedKeyMark}) != std::string::npos;
    return marked ? Expanded(std::move(text), Keys()) : text;
}

std::string GameDataSystem::CompactNames(std::string text, const EnumTable& kind, std::string_view mark, bool escaped) {
    return Compacted(std::move(text), NamesOf(kind, mark, escaped));
}

std::string GameDataSystem::ExpandNames(std::string text, const EnumTable& kind, std::string_view mark, bool escaped) {
    // Without the mark no name of this kind can be there, so the list is not even built.
    const bool marked = text.find(mark) != std::string::npos;
    return marked ? Expanded(std::move(text), NamesOf(kind, mark, escaped)) : text;
}

} // namespace palq
