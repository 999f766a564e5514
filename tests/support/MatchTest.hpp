#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/match/board/Board.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/turns/StepType.hpp"
#include "playtest/match/MatchDriver.hpp"
#include "playtest/match/MatchPicture.hpp"
#include "playtest/sketch/Sketch.hpp"

namespace palq {

/// A test that plays boards in the real application: a sketch, a move, what results. It fails on a logged error, and
/// then prints the board. One test can open any number of sketches.
///
///     OpenStill(R"(board at 2,0
///                  r r . r)");
///     Swap({5, 0}, {4, 0});
///     EXPECT_EQ(Moves(), 19);
class MatchTest : public testing::Test {
protected:
    ~MatchTest() override {
        if (HasFailure() && MatchModel::Instance && Match().LevelData) {
            fmt::print("{}", DrawBoard());
        }
    }

    /// Waits until the board takes a move.
    void Open(std::string_view sketch) { driver.Open(ParseSketch(sketch)); }
    /// The same among blue, purple and orange pieces that have no move of their own, and without a refill, so that
    /// nothing happens by chance. The sketch must hold a move, or it is shuffled.
    void OpenStill(std::string_view sketch) { Open(fmt::format("still\nspawn Normal none\n{}", sketch)); }

    /// The part of a sketch that leaves only the top row to play in.
    static std::string WallsUnderTopRow() {
        std::string picture = "board at 0,1\n";
        for (int row = 1; row < kBoardSize; ++row) {
            picture += "F F F F F F F F F\n";
        }
        return picture;
    }

    /// Through the real input path. Swap waits until the board rests or the match is over; the others do not wait.
    void Swap(Cell from, Cell to) { driver.Swap(from, to); }
    void Drag(Cell from, Cell to) { driver.Drag(from, to); }
    void Tap(Cell cell) { driver.Tap(cell); }
    void Settle() { driver.Settle(); }
    void Wait(float seconds) { app.Wait(seconds); }
    void WaitForState(MatchState state) {
        app.WaitUntil(ToString(state), [state] { return Match().MatchState == state; });
    }
    void WaitForStep(StepType step) {
        app.WaitUntil(ToString(step), [step] { return Match().StepType == step; });
    }

    static MatchModel& Match() { return *MatchModel::Instance; }
    static MissionViewModel& Goals() { return *MissionViewModel::Instance; }
    static int Moves() { return Match().LevelData->limit_Move; }
    static int GoalLeft(MissionKind kind) { return Goals().GetMissionLeftCnt(MissionType::OrderN, kind); }

    static Board& At(Cell cell) { return *Match().GetBoard(cell.x, cell.y); }
    /// Both are None for a cell without a piece.
    static ItemType TypeAt(Cell cell) { return At(cell).m_Item ? At(cell).m_Item->m_ItemType : ItemType::None; }
    static ColorType ColorAt(Cell cell) { return At(cell).m_Item ? At(cell).m_Item->m_Color : ColorType::None; }
    /// 0 when the cell has no such layer.
    static int DefenceAt(Cell cell, PanelType type) {
        const Ref<Panel> layer = At(cell).GetPanel(type);
        return layer ? layer->Defence : 0;
    }
    /// The pieces of a kind on the board.
    static int CountOf(ItemType type) {
        return static_cast<int>(
            std::ranges::count_if(Match().ListBoard, [type](const Ref<Board>& board) { return board->Holds(type); }));
    }

    TestApp app{MatchDriver::MatchesOnly()};
    MatchDriver driver{app};
};

} // namespace palq
