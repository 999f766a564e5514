#pragma once

#include <optional>
#include <string>

#include "game/core/level/LevelData.hpp"

namespace palq {

/// The parts of a level that the editor edits: each cell, each spawn line and the focus. All else, such as the moves,
/// the goals and the pacing, is edited in the level's file.
class EditedParts {
public:
    /// 81 cells, a line of each spawn kind by column and by row, and the focus.
    static int Count();
    /// Such as "cell (3, 4)".
    static std::string NameOf(int part);
    static bool AreAlike(const LevelData& one, const LevelData& other, int part);
    /// Copies one part; a level that lacks its drop directions is given them first.
    static void Copy(LevelData& to, const LevelData& from, int part);
    /// Whether any part differs.
    static bool Differ(const LevelData& one, const LevelData& other);
};

/// What saving a level takes: its file as the file is now, with whatever the editor changed laid over it.
struct SaveMerge {
    LevelData level;
    /// A part that both the file and the editor changed, each in its own way.
    std::optional<int> conflict;
    /// The file had changed since it was loaded, and those changes are kept.
    bool keepsFileChanges = false;
};

/// `loaded` is the file as it was loaded, and `shown` the level as the editor then showed it; `now` is the file as it
/// is now, and `edited` the editor's level.
SaveMerge MergeForSave(const LevelData& loaded, const LevelData& now, const LevelData& shown, const LevelData& edited);

} // namespace palq
