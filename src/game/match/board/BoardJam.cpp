/*
 * Spreads jam onto cells and plays the short pop of a cell. JamPanelCreateCountinue tests the cell
 * and calls JamPanelCreate, which starts SpreadJam; GenPanel then adds the layer and raises
 * m_IsJamBoard.
 */
#include "game/match/board/Board.hpp"
#include "game/match/layers/Panel.hpp"

namespace palq {

bool Board::IsJamPanelPossible() const {
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay, bool /*isEnemyJam*/, bool /*withoutEffect*/) {
    if (!m_IsJamBoard) {
        StartRoutine(SpreadJam(delay));
    }
}

Routine Board::SpreadJam(float delay) {
    constexpr int kNeverHit = -1;
    if (delay > 0) {
        co_await Seconds(delay);
    }
    // Tested again because the cell may have changed or been jammed during the wait.
    if (IsJamPanelPossible() && !m_IsJamBoard) {
        GenPanel(PanelType::Jam, kNeverHit, 0);
        // GenPanel has just appended the Jam layer, so it is the last in the list.
        m_ListPanel.back()->Create();
    }
}

bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) {
        return false;
    }
    if (!IsJamPanelPossible()) {
        return IsPanelNeverMission();
    }
    JamPanelCreate();
    return true;
}

void Board::PointJamPanel(float delay) {
    PointJamPanelRoutine.Stop();
    PointJamPanelRoutine = StartRoutine(PopCell(delay));
}

Routine Board::PopCell(float delay) {
    constexpr float kPopSeconds = 0.3f;
    constexpr Vec3 kPoppedScale{1.2f};
    constexpr Vec3 kPoppedOffset{0, 0, -2};

    const Vec3 restingScale = Object().LocalScale();
    const Vec3 restingPosition = Object().LocalPosition();
    co_await Seconds(delay);

    const Moment start;
    for (float progress = 0; progress < 1;) {
        // Clamped so that the last pass writes the resting values exactly. After 0.15 of 0.3
        // seconds progress is 0.5 and the cell is still offset by -1 in z.
        progress = Clamp01(static_cast<float>(start.Elapsed()) / kPopSeconds);
        Object().SetLocalScale(Lerp(kPoppedScale, restingScale, progress));
        Object().SetLocalPosition(restingPosition + kPoppedOffset * (1 - progress));
        co_await NextFrame();
    }
}

} // namespace palq
