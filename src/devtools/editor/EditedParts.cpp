/*
 * Numbers the editable parts of a level, so that comparing, naming, copying and merging all work
 * on one integer instead of on separate fields. Cells come first, then the spawn lines in pairs,
 * then the focus. MergeForSave walks these numbers to lay the editor's work over a file that may
 * have changed meanwhile, and stops at the first part on which the two disagree.
 */
#include "devtools/editor/EditedParts.hpp"

#include <algorithm>

#include "devtools/editor/SpawnKinds.hpp"

namespace palq {
namespace {

constexpr int kLines = static_cast<int>(kSpawnKinds.size());
constexpr int kFirstLine = kCellCount;
constexpr int kFocus = kFirstLine + (2 * kLines);

/// A cell's drop directions; a level without any has every cell fall from above.
std::vector<DROP_DIR> DirectionsOf(const LevelData& level, int cell) {
    return level.DropDirs.empty() ? std::vector{DROP_DIR::U} : level.DropDirs.at(cell);
}

// Takes only parts from kFirstLine up to, but not including, kFocus. With 81 cells, part 84 has
// offset 3: 3 / 2 picks kind 1, and the odd remainder picks its rows.
LevelData::SpawnLine LevelData::* LineOf(int part) {
    const SpawnKind& kind = kSpawnKinds.at((part - kFirstLine) / 2);
    return (part - kFirstLine) % 2 == 0 ? kind.columns : kind.rows;
}

// Json gives cells, lines and the focus one comparable type. Directions go through DirectionsOf,
// so a level without any equals one that spells out U for the cell.
Json ValueOf(const LevelData& level, int part) {
    if (part < kCellCount) {
        return Json::Array{ToJsonValue(level.panels.at(part)), ToJsonValue(level.items.at(part)),
                           ToJsonValue(level.colors.at(part)), ToJsonValue(DirectionsOf(level, part))};
    }
    return part == kFocus ? ToJsonValue(level.focus) : ToJsonValue(level.*LineOf(part));
}

} // namespace

int EditedParts::Count() {
    return kFocus + 1;
}

std::string EditedParts::NameOf(int part) {
    if (part < kCellCount) {
        return fmt::format("cell ({}, {})", part % kBoardSize, part / kBoardSize);
    }
    if (part == kFocus) {
        return "focus";
    }
    return fmt::format("{} {}", kSpawnKinds.at((part - kFirstLine) / 2).group,
                       (part - kFirstLine) % 2 == 0 ? "columns" : "rows");
}

bool EditedParts::AreAlike(const LevelData& one, const LevelData& other, int part) {
    return ValueOf(one, part) == ValueOf(other, part);
}

void EditedParts::Copy(LevelData& to, const LevelData& from, int part) {
    if (part == kFocus) {
        to.focus = from.focus;
    } else if (part >= kCellCount) {
        to.*LineOf(part) = from.*LineOf(part);
    } else {
        // The whole list must exist before at(part) below can write to one cell of it.
        if (to.DropDirs.empty()) {
            to.DropDirs.assign(kCellCount, {DROP_DIR::U});
        }
        to.panels.at(part) = from.panels.at(part);
        to.items.at(part) = from.items.at(part);
        to.colors.at(part) = from.colors.at(part);
        to.DropDirs.at(part) = DirectionsOf(from, part);
    }
}

bool EditedParts::Differ(const LevelData& one, const LevelData& other) {
    for (int part = 0; part < Count(); ++part) {
        if (!AreAlike(one, other, part)) {
            return true;
        }
    }
    return false;
}

SaveMerge MergeForSave(const LevelData& loaded, const LevelData& now, const LevelData& shown, const LevelData& edited) {
    SaveMerge merge{.level = now};
    // The mask has no part number, so the loop does not reach it: the editor's is taken without a
    // check for conflict.
    merge.level.tutorialMask = edited.tutorialMask;
    // Compares the whole level, so a change to something that has no part number counts too.
    merge.keepsFileChanges = ToJson(now) != ToJson(loaded);
    for (int part = 0; part < EditedParts::Count(); ++part) {
        const bool fileChanged = !EditedParts::AreAlike(now, loaded, part);
        const bool boardChanged = !EditedParts::AreAlike(edited, shown, part);
        // Both sides making the same change is no conflict; the file's value, already in
        // merge.level, then stands.
        if (fileChanged && boardChanged && !EditedParts::AreAlike(now, edited, part)) {
            merge.conflict = part;
            return merge;
        }
        // What the file did not change is as the editor has it, with whatever the editor mended on loading it.
        if (!fileChanged) {
            EditedParts::Copy(merge.level, edited, part);
        }
    }
    // A file without drop directions has every cell fall from above, and keeps saying so in its own way.
    if (now.DropDirs.empty() && std::ranges::all_of(merge.level.DropDirs, [](const std::vector<DROP_DIR>& sides) {
            return sides == std::vector{DROP_DIR::U};
        })) {
        // Copy filled the list in for the first cell it copied; without this, saving would add
        // directions that the file never had.
        merge.level.DropDirs.clear();
    }
    return merge;
}

} // namespace palq
