/*
 * Plays a match through the pointer, one move at a time: a fox jump comes first, then the
 * best-valued swap whose cells can be touched, and failing both a tutorial page is turned.
 * PlayMove ends with time given to the board to settle, and the next move is judged afresh from
 * there. PlayToEnd repeats it until the match is over.
 */
#include "playtest/match/Bot.hpp"

#include <algorithm>

#include "engine/input/Pointer.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "playtest/match/MatchPicture.hpp"

namespace palq {

namespace {

/// The tutorial lets only the pieces that it points at be touched.
bool IsAllowed(const BotMove& move) {
    return MatchDriver::CanTouch(move.from) && MatchDriver::CanTouch(move.to);
}

} // namespace

void Bot::PlayToEnd() {
    constexpr int kMostTriesForOneMove = 100;
    driver.Settle();
    for (int tries = 0; !MatchDriver::IsOver(); ++tries) {
        const int moves = MatchModel::Instance->LevelData->limit_Move;
        PlayMove();
        // A changed move counter is the sign of progress. The loop's increment follows the reset,
        // so counting resumes at 1 and the 101st fruitless pass in a row throws.
        if (MatchModel::Instance->LevelData->limit_Move != moves) {
            tries = 0;
        } else if (tries > kMostTriesForOneMove) {
            throw PlaytestFailure("The board takes no move\n" + DrawBoard());
        }
    }
}

void Bot::PlayMove() {
    MoveJudge judge;
    if (JumpFox(judge)) {
        return;
    }
    if (const std::optional<BotMove> move = ChooseSwap(judge)) {
        driver.Drag(move->from, move->to);
    } else {
        GetPastTutorial();
    }
    driver.Settle();
}

std::optional<BotMove> Bot::ChooseSwap(MoveJudge& judge) {
    constexpr float kOverlooked = 0.15f;
    constexpr float kMisjudged = 0.2f;
    constexpr float kLastResort = -1000;
    std::vector<BotMove> moves = judge.Swaps();
    for (BotMove& move : moves) {
        move.value *= random.Range(1 - kMisjudged, 1 + kMisjudged);
        // An overlooked move loses 1000 instead of being dropped, so it sinks to the end of the
        // order but is still played when nothing else is allowed.
        move.value += random.Range(0.0f, 1.0f) < kOverlooked ? kLastResort : 0;
    }
    std::ranges::sort(moves, std::greater(), &BotMove::value);
    const auto best = std::ranges::find_if(moves, IsAllowed);
    return best == moves.end() ? std::nullopt : std::optional(*best);
}

bool Bot::JumpFox(const MoveJudge& judge) const {
    const std::optional<BotMove> jump = judge.FoxJump();
    if (!jump || !MatchDriver::CanTouch(jump->from)) {
        return false;
    }
    driver.Tap(jump->from);
    driver.Tap(jump->to);
    driver.Settle();
    return true;
}

/// A page that allows no swap is turned; one that cannot be turned is skipped.
void Bot::GetPastTutorial() const {
    constexpr float kPageTurnSeconds = 0.5f;
    const std::vector<TapTarget> targets = Pointer::TapTargets();
    auto target = std::ranges::find(targets, TutorialViewModel::Instance->Btn_Next, &TapTarget::object);
    if (target == targets.end()) {
        target = std::ranges::find(targets, TutorialViewModel::Instance->Btn_Skip, &TapTarget::object);
    }
    if (target != targets.end()) {
        driver.App.Tap(target->point);
    }
    // The wait comes even when no button was found, so the next try meets a later state of the
    // page.
    driver.App.Wait(kPageTurnSeconds);
}

} // namespace palq
