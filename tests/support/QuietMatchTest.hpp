#pragma once

#include "support/MatchTest.hpp"

namespace palq {

/// A match on a still board that is never shuffled, and on which moves can be played that touch only the top row.
class QuietMatchTest : public MatchTest {
protected:
    /// The right half of the bottom row holds a move that nobody makes.
    void OpenQuiet(std::string_view sketch) { OpenStill(fmt::format("{}\nboard at 5,8\ny y . y", sketch)); }

    /// Matches three red pieces in the top left corner.
    void BeginIdleMove() {
        using enum ColorType;
        for (int x = 0; const ColorType color : {RED, RED, GREEN, RED}) {
            At({x++, 0}).GenItem(ItemType::Normal, color);
        }
        Drag({3, 0}, {2, 0});
    }
    void PlayIdleMove() {
        BeginIdleMove();
        Settle();
    }

    /// Takes a piece away without a move, and lets the board refill.
    void Remove(Cell cell) {
        At(cell).ItemDestroy();
        Match().SetStep(StepType::Matching);
        Settle();
    }
    /// As a blast would.
    void Hit(Cell cell) {
        At(cell).Brust(true, 0, true, false, ItemType::Bomb);
        Settle();
    }

    static int CountOfLayers(PanelType type) {
        return static_cast<int>(std::ranges::count_if(
            Match().ListBoard, [type](const Ref<Board>& board) { return board->HasPanel(type); }));
    }
};

} // namespace palq
