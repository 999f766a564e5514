#pragma once

#include <array>
#include <optional>

#include "game/core/settings/GameSettings.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "support/MatchTest.hpp"

namespace palq {

/// When each cell's piece began to burst, in frames after the first did.
class BurstTimes {
public:
    void Note(int index, int frame) { frames.at(index) = frames.at(index).value_or(frame); }

    /// -1 for a cell that did not burst.
    int FrameOf(Cell cell) const { return frames.at(MatchDefines::IndexOf(cell.x, cell.y)).value_or(-1); }
    int Count() const {
        return static_cast<int>(std::ranges::count_if(frames, [](const auto& frame) { return frame.has_value(); }));
    }

private:
    std::array<std::optional<int>, MatchDefines::CellCount> frames;
};

class AbilityTest : public MatchTest {
protected:
    static constexpr Cell kCentre{4, 4};
    static constexpr Cell kLeftOfCentre{3, 4};

    static AbilitySystem& Abilities() { return *AbilitySystem::Instance; }
    static void ShowLasers() { Abilities().Game->RainbowDisplayType = RainbowDisplayType::Laser; }
    static void SetOff(Cell cell) { At(cell).Brust(false, 0, true, false, ItemType::None); }

    /// A still board with a move of its own, in green at the top right, that no test plays.
    void OpenWith(std::string_view sketch) { OpenStill(fmt::format("board at 5,0\ng g . g\n{}", sketch)); }

    /// Watches for that long from the first burst, and leaves out the matches that falling pieces make.
    BurstTimes Watch(float seconds) {
        const auto isBlasted = [](const Ref<Board>& cell) {
            return cell->m_ItemBrusting && !cell->m_DropAnim && !cell->m_isMatchBrust;
        };
        if (std::ranges::none_of(Match().ListBoard, isBlasted)) {
            app.WaitUntil("a burst", [&] { return std::ranges::any_of(Match().ListBoard, isBlasted); });
        }
        BurstTimes times;
        for (int frame = 0; frame <= RoundToInt(seconds / kFrameSeconds); ++frame) {
            for (const Ref<Board>& cell : Match().ListBoard) {
                if (isBlasted(cell)) {
                    times.Note(cell->Index(), frame);
                }
            }
            app.Step();
        }
        return times;
    }

    /// The cells that butterflies are on their way to.
    static std::vector<Cell> Reserved() {
        std::vector<Cell> cells;
        for (const Ref<Board>& cell : Match().ListBoard) {
            if (cell->m_ItemBrusting && cell->m_PanelBrusting && cell->m_DropAnim) {
                cells.emplace_back(cell->X, cell->Y);
            }
        }
        return cells;
    }

    static int CountOfColor(ColorType color) {
        return static_cast<int>(std::ranges::count_if(Match().ListBoard, [color](const Ref<Board>& cell) {
            return cell->m_Item && cell->m_Item->m_Color == color;
        }));
    }
};

} // namespace palq
