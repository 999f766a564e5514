#pragma once

#include "engine/input/Pointer.hpp"
#include "engine/ui/Label.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "support/MatchTest.hpp"

namespace palq {

/// A match test that also looks at the HUD. The player has two of each power item.
class HudTest : public MatchTest {
protected:
    /// Swapping 5,0 and 4,0 matches the first three reds, and leaves that of the yellows in the last row.
    static constexpr std::string_view kTwoMoves = R"(
        board at 2,0
        r r . r
        board at 2,8
        y y . y
    )";

    HudTest() {
        app.WaitUntilLoaded();
        Player().MyPowerItemCounts = {2, 2, 2};
    }

    static MatchFrameViewModel& Hud() { return *MatchFrameViewModel::Instance; }
    static GameData& Player() { return GameModel::Instance->GameData; }

    /// Opens kTwoMoves, with these further statements, as that level.
    void OpenLevel(std::string_view statements = {}, int level = MatchDriver::kSketchLevel) {
        driver.Open(ParseSketch(fmt::format("still\nspawn Normal none\n{}\n{}", statements, kTwoMoves)), level);
    }
    void MatchReds() { Swap({5, 0}, {4, 0}); }

    static bool Shows(std::string_view text) { return std::ranges::count(ui::Label::VisibleTexts(), text) > 0; }
    static bool TakesTaps(std::string_view button) {
        return std::ranges::count(Pointer::TapTargets(), button, &TapTarget::name) > 0;
    }
};

} // namespace palq
