/*
 * Works out what a spin has won and then pays it out in a show. EvaluateSpin searches the wins,
 * records the coins and level progress as owed to the player and the free spins as owed to the
 * controls, raises the events and adds to the statistic. The show routines come later: WinShowC
 * pays jackpots, then coins, free spins and level progress, pausing between them for popups and
 * mini games, while LooseShowC and FreeInputWinShowC end by telling whether another spin is
 * needed. The steps share shownCoins, jackPotsWinCoins and the free game flags, so their order is
 * part of the result.
 */
#include <algorithm>
#include <climits>

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "slot/features/SlotEvents.hpp"
#include "slot/features/SlotStatistic.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/wins/WinController.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/sound/SoundMaster.hpp"

namespace palq::slot {
namespace {

constexpr float kJackPotShowWithMore = 5;
constexpr float kJackPotShow = 3;
constexpr float kBigWinSeconds = 3;
constexpr float kFreeSpinSoundDelay = 1.5f;
constexpr float kScatterEventDelay = 1;
constexpr float kLossPause = 1;
constexpr float kFreeGamesMessageSeconds = 1000000;

bool MiniGameRunning() {
    return SlotEvents::Instance && SlotEvents::Instance->MiniGameStarted();
}

bool PopupOpen() {
    return SlotController::VGUI() && !SlotController::VGUI()->HasNoPopUp();
}

StatisticData::Win Shared(const WinData& win) {
    return std::make_shared<const WinData>(win);
}

/// A jackpot, for the statistic, as a win of its symbols that pays its amount.
StatisticData::Win JackPotRecord(const JackPot& jackPot) {
    const int pay = static_cast<int>(std::min<std::int64_t>(jackPot.Amount(), INT_MAX));
    return Shared(WinData(*jackPot.WinSymbols(), 0, pay, 1, 1, {}));
}

} // namespace

void SlotController::EvaluateSpin() {
    winController->SearchWinSymbols();
    bigWin = false;
    // Emptied before HasAnyWinn gets it, so that jackpots of the last spin are not counted again.
    jackPotWin.clear();
    bool hasLineWin = false;
    bool hasScatterWin = false;
    const bool won = winController->HasAnyWinn(hasLineWin, hasScatterWin, jackPotWin);
    const double bet = static_cast<double>(controls->TotalBet());
    if (!won) {
        Log::Info("Spin {} wins nothing", spinCount);
        if (MPlayer()) {
            MPlayer()->OweWin(0);
        }
        controls->OweFreeSpins(0);
        SlotStatistic::Add(StatisticData(bet, isFreeSpin));
        EndWinCalcEvent(false);
        return;
    }
    AnyWinEvent();
    double jackPotCoins = 0;
    std::int64_t jackPotsOwed = 0;
    std::vector<StatisticData::Win> jackPotWins;
    for (const Ref<JackPot>& jackPot : jackPotWin) {
        // An amount below 1 is left out here and skipped in PayJackPots as well, so what is owed
        // matches what is paid.
        if (jackPot->Amount() >= 1) {
            jackPotCoins += static_cast<double>(jackPot->Amount());
            jackPotsOwed += jackPot->Amount();
            jackPotWins.push_back(JackPotRecord(*jackPot));
        }
    }
    // Sums of whole coins, wide enough for any bet on any pay.
    const std::int64_t multiplier = winController->GetPayMultiplier() * LineBetFactor(useLineBetMultiplier);
    // Line and scatter coins share one multiplier, which jackpots do not get: 20 line coins with a
    // pay multiplier of 2 and a line bet of 5 make 20 * 10 = 200.
    const std::int64_t lineCoins = winController->GetLineWinCoins() * multiplier;
    const std::int64_t scatterCoins = winController->GetScatterWinCoins() * multiplier;
    const double winCoins = jackPotCoins + static_cast<double>(lineCoins + scatterCoins);
    // From now on the win is the player's, though the show pays it bit by bit and adds its level progress last.
    if (MPlayer()) {
        MPlayer()->OweWin(jackPotsOwed + lineCoins + scatterCoins);
        const float lineBet = useLineBetProgressMultiplier ? static_cast<float>(controls->LineBet()) : 1.0f;
        MPlayer()->OweLevelProgress(ProgressOfTheShow(lineBet));
    }
    if (winCoins > 0) {
        WinCoinsEvent(winCoins);
    }
    // AwardFreeSpins works out the same product again when the show gets there, so both must
    // change together.
    const std::int64_t freeSpins = winController->GetWinSpins() * winController->GetFreeSpinsMultiplier() *
                                   LineBetFactor(useLineBetFreeSpinMultiplier);
    controls->OweFreeSpins(freeSpins);
    if (freeSpins >= 1) {
        FreeSpinWinEvent(static_cast<int>(std::min<std::int64_t>(freeSpins, INT_MAX)));
    }
    std::vector<StatisticData::Win> lineWins;
    int wildLines = 0;
    for (const Ref<LineBehavior>& line : winController->GetWinLines()) {
        lineWins.push_back(Shared(*line->Win()));
        wildLines += useWild && std::ranges::count(line->Win()->SymbolsIDs(), wild_id) > 0 ? 1 : 0;
    }
    const std::optional<WinData>& scatter = winController->ScatterWin();
    Log::Info("Spin {} wins {} coins: {} lines, {} of them with a wild; {} scatter win; {} free spins; {} jackpots",
              spinCount, winCoins, lineWins.size(), wildLines, scatter ? "a" : "no", freeSpins, jackPotWins.size());
    SlotStatistic::Add(StatisticData(bet, winCoins, isFreeSpin, std::move(lineWins),
                                     scatter ? Shared(*scatter) : nullptr, std::move(jackPotWins)));
    EndWinCalcEvent(true);
}

// In the order of AwardProgress, which adds one part at each of its steps.
std::vector<float> SlotController::ProgressOfTheShow(float lineBet) const {
    std::vector<float> parts;
    if (const std::optional<WinData>& scatter = winController->ScatterWin(); scatter && scatter->LevelProgress() > 0) {
        parts.push_back(scatter->LevelProgress());
    }
    // This part goes in even when it is 0, because AwardProgress calls PayLevelProgress for it
    // without a test. With winSpinLevelProgress 2, two winning lines, a line bet of 5, a scatter
    // progress of 3 and a progress of 4 on one line, the parts are 3, 20 and 4.
    parts.push_back(winSpinLevelProgress * static_cast<float>(winController->GetWinLinesCount()) * lineBet);
    for (const Ref<LineBehavior>& line : winController->GetWinLines()) {
        if (line->Win()->LevelProgress() > 0) {
            parts.push_back(line->Win()->LevelProgress());
        }
    }
    return parts;
}

Routine SlotController::Pause() const {
    while (MiniGameRunning() || PopupOpen()) {
        co_await NextFrame();
    }
}

bool SlotController::NeedSpin() const {
    return controls->Auto() || playFreeSpins;
}

void SlotController::WinShow(Callback<> completeCallBack) {
    StartRoutine(WinShowC(std::move(completeCallBack)));
}

void SlotController::FreeInputWinShow(Callback<bool> completeCallBack) {
    StartRoutine(FreeInputWinShowC(std::move(completeCallBack)));
}

void SlotController::LooseShow(Callback<bool> completeCallBack) {
    StartRoutine(LooseShowC(std::move(completeCallBack)));
}

Routine SlotController::PayJackPots() {
    // The loop runs over a copy, because the routine sleeps inside it and a change to jackPotWin
    // meanwhile would break the iteration.
    for (const Ref<JackPot>& jackPot : std::vector(jackPotWin)) {
        while (PopupOpen()) {
            co_await NextFrame();
        }
        if (jackPot->Amount() <= 0) {
            continue;
        }
        // The sum shown grows while each payment stays single: jackpots of 500 and 200 show 500
        // and then 700, but pay 500 and 200.
        jackPotsWinCoins += jackPot->Amount();
        MPlayer()->SetWinCoinsCount(jackPotsWinCoins);
        MPlayer()->PayWin(jackPot->Amount());
        jackPot->WinShow();
        // Stored as won in the frame of its payment, though its plaque shows the amount until the show moves on.
        jackPot->StoreStartAgain();
        // With free spins left or auto mode on, the jackpot's show lasts 5 seconds and is
        // cancelled here; otherwise the wait is 3 seconds and nothing is cancelled.
        if (controls->FreeSpins() > 0 || controls->Auto()) {
            co_await Seconds(kJackPotShowWithMore);
            jackPot->WinCancel();
        } else {
            co_await Seconds(kJackPotShow);
        }
        jackPot->SetCount(0);
    }
}

Routine SlotController::WinShowC(Callback<> completeCallBack) {
    AnyWinShowEvent();
    co_await Pause();
    winController->WinEffectsShow(winLineFlashing == slot::WinLineFlashing::All, winSymbolParticles);
    co_await PayJackPots();
    co_await Pause();
    co_await PayCoins();
    co_await AwardFreeSpins();
    co_await AwardProgress();
    // AwardFreeSpins has just set this flag, so the test cannot move above it.
    if (startFreeGames) {
        co_await ShowFreeGames();
    }
    reelsSpin = false;
    if (MSound()) {
        MSound()->PlayCurrentMusic();
    }
    if (controls->Auto() && controls->AutoSpinsCounter() >= controls->AutoSpinCount()) {
        controls->ResetAutoSpinsMode();
    }
    if (logStatistic) {
        SlotStatistic::PrintStatistic();
    }
    completeCallBack();
}

Routine SlotController::PayCoins() {
    shownCoins = winController->GetWinCoins() * winController->GetPayMultiplier() * LineBetFactor(useLineBetMultiplier);
    // The jackpots are paid already, so they are added only to the sum shown: with 700 from
    // jackpots and 200 here, 900 is shown and 200 paid.
    MPlayer()->SetWinCoinsCount(jackPotsWinCoins + shownCoins);
    MPlayer()->PayWin(shownCoins);
    co_await Pause();
    // Without coins there is neither sound nor message, and bigWin keeps the false that
    // EvaluateSpin gave it.
    if (shownCoins < 1) {
        co_return;
    }
    bigWin = shownCoins >= MPlayer()->MinWin() && MPlayer()->UseBigWinCongratulation();
    if (bigWin && VGUI()) {
        while (PopupOpen()) {
            co_await NextFrame();
        }
        VGUI()->ShowMessage(BigWinTemplate, " ", GroupThousands(shownCoins), kBigWinSeconds, {});
    } else {
        PlayClip(winCoinsSound);
    }
    // This also outlasts the message.
    co_await Pause();
}

Routine SlotController::AwardFreeSpins() {
    shownFreeSpins = winController->GetWinSpins() * winController->GetFreeSpinsMultiplier() *
                     LineBetFactor(useLineBetFreeSpinMultiplier);
    if (shownFreeSpins > 0) {
        // After coins or a jackpot the sound waits 1.5 seconds. The choice relies on PayCoins
        // having set shownCoins for this spin.
        PlayClip(winFreeSpinSound, shownCoins > 0 || jackPotsWinCoins > 0 ? kFreeSpinSoundDelay : 0);
        controls->AddFreeSpins(static_cast<int>(std::min<std::int64_t>(shownFreeSpins, INT_MAX)));
        co_await Pause();
    }
    // Read after AddFreeSpins, so spins won just now count too.
    playFreeSpins = controls->autoPlayFreeSpins && controls->FreeSpins() > 0;
    // Free games start on the step from an ordinary spin into free ones, and end on the free spin
    // that leaves none to play. A free spin with more to come neither starts nor ends them, so the
    // opening message is not shown again.
    if (isFreeSpin) {
        startFreeGames = false;
        endFreeGames = !playFreeSpins;
        if (!playFreeSpins) {
            EndFreeGamesEvent();
        }
    } else {
        startFreeGames = playFreeSpins;
        endFreeGames = false;
    }
    co_await Pause();
}

Routine SlotController::AwardProgress() {
    if (const std::optional<WinData>& scatter = winController->ScatterWin();
        scatter && (!scatter->WinEvent().IsEmpty() || scatter->LevelProgress() > 0)) {
        co_await Seconds(kScatterEventDelay);
        // The branch is also entered for an event without progress, so the amount is tested again.
        // Paying regardless would take the part meant for the winning lines.
        if (scatter->LevelProgress() > 0) {
            MPlayer()->PayLevelProgress();
        }
        scatter->WinEvent()();
        co_await Pause();
    }
    MPlayer()->PayLevelProgress();
    co_await Pause();
    for (const Ref<LineBehavior>& line : winController->GetWinLines()) {
        if (line->Win()->LevelProgress() > 0) {
            MPlayer()->PayLevelProgress();
        }
        line->Win()->WinEvent()();
    }
    co_await Pause();
}

Routine SlotController::ShowFreeGames() {
    if (VGUI()) {
        VGUI()->ShowMessage(FreeGamesPUTemplate, "", fmt::format("{}", shownFreeSpins), kFreeGamesMessageSeconds,
                            [] {});
    }
    StartFreeGamesEvent();
    while (MiniGameRunning()) {
        co_await NextFrame();
    }
    // The wait below finds the window by its description, so that is read from the template's
    // prototype; without a template a fixed name is used.
    const std::string description = FreeGamesPUTemplate
                                        ? FreeGamesPUTemplate.Prototype().Get<toolkit::PopUpsController>()->description
                                        : "freespinswin";
    while (VGUI() && VGUI()->GetPopUpWindowByDescription(description)) {
        co_await NextFrame();
    }
}

Routine SlotController::FreeInputWinShowC(Callback<bool> completeCallBack) {
    // The callback holds its own share of the flag, so setting it stays valid even if this routine
    // is stopped first.
    const auto ended = std::make_shared<bool>(false);
    winController->WinSymbolShow(winLineFlashing, Unowned{[](const std::optional<WinData>& win) {
                                     Log::Debug("lineWin : {}", win ? win->ToString() : "");
                                 }},
                                 {}, {}, Unowned{[ended] { *ended = true; }});
    while (!*ended) {
        co_await NextFrame();
    }
    completeCallBack(NeedSpin());
}

Routine SlotController::LooseShowC(Callback<bool> completeCallBack) {
    PlayClip(looseSound);
    // Added directly, since EvaluateSpin records no owed progress for a lost spin.
    MPlayer()->AddLevelProgress(loseSpinLevelProgress);
    // NeedSpin reads playFreeSpins, so it is refreshed from the spins left before the callback
    // gets its answer.
    playFreeSpins = controls->autoPlayFreeSpins && controls->FreeSpins() > 0;
    reelsSpin = false;
    if (MSound()) {
        MSound()->PlayCurrentMusic();
    }
    while (PopupOpen()) {
        co_await NextFrame();
    }
    if (controls->Auto() && controls->AutoSpinsCounter() >= controls->AutoSpinCount()) {
        // Comes before NeedSpin is asked at the end, as that reads Auto() and must see the mode
        // after its reset.
        controls->ResetAutoSpinsMode();
    }
    co_await Seconds(kLossPause);
    if (logStatistic) {
        SlotStatistic::PrintStatistic();
    }
    completeCallBack(NeedSpin());
}

} // namespace palq::slot
