#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "slot/machine/lines/PayLine.hpp"
#include "slot/machine/reels/RNG.hpp"
#include "slot/machine/reels/SlotIcon.hpp"
#include "slot/machine/reels/Triple.hpp"
#include "slot/machine/states/StateMachine.hpp"
#include "toolkit/tween/EaseAnim.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq::toolkit {
class SoundMaster;
}

namespace palq::slot {

class JackPot;
class SlotControls;
class SlotGroupBehavior;
class SlotPlayer;
class WildFeature;
class WinController;
class IddleState;
class WinState;
class FreeInputWinState;
class LooseState;
class MiniGameState;
class SpinState;
class PreSpinState;

PALQ_ENUM(WinLineFlashing, All, Sequenced, None);

/// The root of one slot machine: it builds the reels and the full pay table, runs the spin cycle's states, turns the
/// reels to the drawn stops, has the wins searched and runs the win and loss shows, paying into the wallet. A scene
/// gives it its symbols, reels, pay lines, controls, win controller, templates and sounds; a machine that cannot be
/// played is refused at start with an error.
class SlotController : public Component {
public:
    static inline Ref<SlotController> CurrentSlot;

    std::string machineID;
    Ref<SlotControls> controls;
    Ref<WinController> winController;
    AudioClip spinSound;
    AudioClip looseSound;
    AudioClip winCoinsSound;
    AudioClip winFreeSpinSound;
    /// An icon's id is its place here.
    std::vector<SlotIcon> slotIcons;
    /// Templates whose root holds a WinSymbolBehavior, found by tag.
    std::vector<Template> winSymbolBehaviors;
    std::vector<PayLine> payTable;
    /// The pay table and the wild variants of its lines, made at start.
    std::vector<PayLine> payTableFull;
    int scatter_id = 0;
    int wild_id = 0;
    Ref<WildFeature> wildFeature;
    bool useWild = false;
    bool useScatter = false;
    std::vector<ScatterPay> scatterPayTable;
    /// Its root holds a SlotSymbol, a renderer and a collider.
    Template tileTemplate;
    Template particlesStars;
    /// Message windows, whose roots hold a WarningMessController.
    Template BigWinTemplate;
    Template FreeGamesPUTemplate;
    /// From the left.
    std::vector<Ref<SlotGroupBehavior>> slotGroupsBeh;
    Ref<SceneObject> bottomJumpTarget;
    Ref<SceneObject> topJumpTarget;
    toolkit::EaseAnim inRotType = toolkit::EaseAnim::EaseLinear;
    float inRotTime = 0.3f;
    float inRotAngle = 7;
    toolkit::EaseAnim outRotType = toolkit::EaseAnim::EaseLinear;
    float outRotTime = 0.3f;
    float outRotAngle = 7;
    toolkit::EaseAnim mainRotateType = toolkit::EaseAnim::EaseLinear;
    float mainRotateTime = 4;
    /// In percent, from 0 to 20.
    int mainRotateTimeRandomize = 10;
    slot::WinLineFlashing winLineFlashing = slot::WinLineFlashing::Sequenced;
    bool winSymbolParticles = true;
    RNGType RandomGenerator = RNGType::PlatformRandom;
    bool useLineBetMultiplier = true;
    bool useLineBetFreeSpinMultiplier = true;
    bool debugPredictSymbols = false;
    bool useLineBetProgressMultiplier = true;
    float loseSpinLevelProgress = 0.5f;
    /// For each winning line.
    float winSpinLevelProgress = 2;
    int slotTilesCount = 30;
    bool logStatistic = true;
    bool useWildInFirstPosition = false;
    std::string payTableJsonString;
    /// The line bet that the payout test assumes.
    double linebet = 0.004;

    CallbackList<> StartSpinEvent;
    CallbackList<> EndSpinEvent;
    CallbackList<> BeginWinCalcEvent;
    /// Whether the spin won anything.
    CallbackList<bool> EndWinCalcEvent;
    CallbackList<> AnyWinEvent;
    CallbackList<double> WinCoinsEvent;
    CallbackList<int> FreeSpinWinEvent;
    CallbackList<> StartFreeGamesEvent;
    CallbackList<> EndFreeGamesEvent;
    CallbackList<> AnyWinShowEvent;

    SlotController();
    ~SlotController() override;

    const std::string& MachineID() const { return machineID; }
    static Ref<toolkit::GuiController> VGUI() { return toolkit::GuiController::Instance; }
    static Ref<toolkit::SoundMaster> MSound();
    static Ref<SlotPlayer> MPlayer();

    /// Empty for a machine that can be played; otherwise what is wrong with it.
    std::string FindMachineFault() const;
    /// Whether the machine passed its checks and started.
    bool IsPlayable() const { return playable; }

    bool ReelsSpin() const { return reelsSpin; }
    bool IsFreeSpin() const { return isFreeSpin; }
    void SetFreeSpin(bool freeSpin) { isFreeSpin = freeSpin; }
    bool PlayFreeSpins() const { return playFreeSpins; }
    bool StartFreeGames() const { return startFreeGames; }
    bool EndFreeGames() const { return endFreeGames; }
    bool BigWin() const { return bigWin; }
    unsigned SpinCount() const { return spinCount; }
    const std::vector<Ref<JackPot>>& JackPotWin() const { return jackPotWin; }
    std::int64_t JackPotsWinCoins() const { return jackPotsWinCoins; }
    const std::vector<int>& RandsCache() const { return randsCache; }
    const RNG& Generator() const { return *rng; }
    slot::StateMachine<SlotController>& Machine() { return stateMachine; }

    IddleState& Iddle() const { return *iddleState; }
    WinState& Win() const { return *winState; }
    FreeInputWinState& FreeInputWin() const { return *freeInputWinState; }
    LooseState& Loose() const { return *looseState; }
    MiniGameState& MiniGame() const { return *miniGameState; }
    SpinState& Spin() const { return *spinState; }
    PreSpinState& PreSpin() const { return *preSpinState; }

    void RunSlot();
    void RunSlotEndLess();
    void StopSlot();
    void ForceStopSlot();
    void WinShow(Callback<> completeCallBack);
    void FreeInputWinShow(Callback<bool> completeCallBack);
    void LooseShow(Callback<bool> completeCallBack);

    Template GetWinTemplate(std::string_view tag) const;
    void CreateFullPaytable();
    void Validate();

    void RotateSlots(Callback<> rotCallBack);
    void RotateSlotsEndless(Callback<> rotCallBack);

    // For the designers: estimates of the machine's return, written to the log.
    std::vector<std::string> GetIconNames(bool addAny) const;
    std::vector<std::vector<std::string>> CreatePropabilityTable() const;
    std::vector<std::vector<std::string>> CreatePayTable(double& sumPayOut, double& sumPayoutFreeSpins);
    /// Writes `row` as text into the grid's row `rowNumber`, from column `beginColumn` on; what falls outside the grid
    /// is left out.
    template <class T>
    static void SetRow(std::vector<std::vector<std::string>>& grid, const std::vector<T>& row, int beginColumn,
                       int rowNumber) {
        if (rowNumber < 0 || rowNumber >= std::ssize(grid)) {
            return;
        }
        std::vector<std::string>& cells = grid[rowNumber];
        for (std::size_t item = 0; item < row.size(); ++item) {
            const std::ptrdiff_t column = beginColumn + static_cast<std::ptrdiff_t>(item);
            if (column >= 0 && column < std::ssize(cells)) {
                cells[column] = fmt::format("{}", row[item]);
            }
        }
    }
    void CreatTripleCombos();
    void SetTriples(const std::vector<Triple>& list) const;
    void CalcWin(const std::vector<Triple>& list, int& lineFreeSpins, int& lineCoins, int& linePayMult,
                 int& scatterFreeSpins, int& scatterCoins, int& scatterPayMult) const;
    /// The return over every combination of one triple for each reel.
    double CalcWin() const;
    /// The return over random draws.
    double TestWin(int draws = 10000) const;
    void RebuildLines();
    std::string PaytableToJsonString() const;
    void SetPayTableFromJson();
    void Test(int testSpinsCount) const;

    std::vector<std::vector<Triple>> tripleCombos;

private:
    using ReelStarter = void (SlotController::*)(Callback<>);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine RunSlotsAsync(ReelStarter rotAction);
    Routine WinShowC(Callback<> completeCallBack);
    Routine FreeInputWinShowC(Callback<bool> completeCallBack);
    Routine LooseShowC(Callback<bool> completeCallBack);
    Routine Pause() const;
    Routine PayJackPots();
    Routine PayCoins();
    Routine AwardFreeSpins();
    Routine AwardProgress();
    Routine ShowFreeGames();
    bool NeedSpin() const;
    void StartSpinRelay() const;
    void AnyWinRelay() const;
    void WinCoinsRelay(double coins) const;
    void EvaluateSpin();
    /// The level progress that the win show adds, in its steps.
    std::vector<float> ProgressOfTheShow(float lineBet) const;
    void PredictSymbols(const std::vector<int>& targets) const;
    /// The reels that the hold feature keeps still.
    std::vector<bool> HeldReels() const;
    /// Turns every reel that is not held to its target, and calls back when all have come to rest.
    void StartReels(const std::vector<int>& targets, Callback<> rotCallBack);
    std::int64_t LineBetFactor(bool use) const;
    void PlayClip(const AudioClip& clip, float delay = 0) const;

    std::unique_ptr<RNG> rng;
    slot::StateMachine<SlotController> stateMachine;
    std::unique_ptr<IddleState> iddleState;
    std::unique_ptr<WinState> winState;
    std::unique_ptr<FreeInputWinState> freeInputWinState;
    std::unique_ptr<LooseState> looseState;
    std::unique_ptr<MiniGameState> miniGameState;
    std::unique_ptr<SpinState> spinState;
    std::unique_ptr<PreSpinState> preSpinState;
    std::vector<Ref<JackPot>> jackPotWin;
    std::vector<int> randsCache;
    std::int64_t jackPotsWinCoins = 0;
    /// What the win show pays in coins and in free spins.
    std::int64_t shownCoins = 0;
    std::int64_t shownFreeSpins = 0;
    unsigned spinCount = 0;
    bool reelsSpin = false;
    bool reelsStopped = false;
    bool isFreeSpin = false;
    bool playFreeSpins = false;
    bool startFreeGames = false;
    bool endFreeGames = false;
    bool bigWin = false;
    bool playable = false;
};

} // namespace palq::slot
