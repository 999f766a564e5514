#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/scene/Component.hpp"

namespace palq::slot {

/// The slot game's one wallet: the balance, the current spin's win, the level and the progress towards the next. Every
/// change is announced, so that nothing needs to ask. It spends and pays nothing by itself, but for the coins and the
/// level progress of a spin that a closed game left in play, which it gives back as it loads. Balance and win stay
/// between 0 and kMostCoins, whatever is added to them.
class SlotPlayer : public Component {
public:
    static inline Ref<SlotPlayer> Instance;

    std::int64_t defCoinsCount = 500;
    /// Paid once, for logging in to the social network.
    std::int64_t defFBCoinsCount = 100;
    bool useLevelUpReward = true;
    /// For each level gained.
    std::int64_t levelUpReward = 3000;
    bool useBigWinCongratulation = true;
    /// The least win of a spin that is congratulated.
    std::int64_t minWin = 5000;
    /// Keeps balance, level and progress in the preferences.
    bool saveData = false;
    std::string saveCoinsKey = "vt_slot_coins";
    std::string saveFbCoinsKey = "vt_slot_fbcoins";
    std::string saveLevelKey = "vt_slot_level";
    std::string saveLevelProgressKey = "vt_slot_level_progress";
    std::string saveInPlayKey = "vt_slot_coins_in_play";
    std::string saveProgressInPlayKey = "vt_slot_level_progress_in_play";
    /// The same progress in the parts that the show adds one by one, so that a start adds it as the show would have.
    std::string saveProgressPartsInPlayKey = "vt_slot_level_progress_parts_in_play";

    CallbackList<std::int64_t> ChangeCoinsEvent;
    CallbackList<std::int64_t> LoadCoinsEvent;
    CallbackList<float> ChangeLevelProgressEvent;
    CallbackList<float> LoadLevelProgressEvent;
    /// The new level, the reward that it carries, and whether rewards are on.
    CallbackList<int, std::int64_t, bool> ChangeLevelEvent;
    CallbackList<int> LoadLevelEvent;
    CallbackList<std::int64_t> ChangeWinCoinsEvent;

    bool SaveData() const { return saveData; }
    std::int64_t MinWin() const { return minWin; }
    bool UseBigWinCongratulation() const { return useBigWinCongratulation; }
    std::int64_t LevelUpReward() const { return levelUpReward; }
    bool UseLevelUpReward() const { return useLevelUpReward; }

    std::int64_t Coins() const { return coins; }
    std::int64_t WinCoins() const { return winCoins; }
    int Level() const { return level; }
    /// In percent, below 100.
    float LevelProgress() const { return levelProgress; }

    /// A bet passes the negative total.
    void AddCoins(std::int64_t count);
    void SetCoinsCount(std::int64_t count);
    bool HasMoneyForBet(std::int64_t totalBet) const { return coins >= totalBet; }

    // A spin's coins are in play from its bet to its last payment: its bet until its win is known, and then what it has
    // yet to pay. Each change is stored with the balance, in one frame.
    /// Takes the bet, which is in play until the spin is evaluated.
    void ChargeBet(std::int64_t totalBet);
    /// The spin has been evaluated: its bet is spent, and its win is in play until it has been paid.
    void OweWin(std::int64_t win);
    /// Pays a part of the win in play.
    void PayWin(std::int64_t part);
    std::int64_t CoinsInPlay() const { return inPlay; }

    void AddWinCoins(std::int64_t count);
    void SetWinCoinsCount(std::int64_t count);
    /// Moves the current win into the balance.
    void TakeWin();

    void AddLevel(int count);
    void SetLevel(int count);

    void AddLevelProgress(float count) { SetLevelProgress(levelProgress + count, true); }
    void SetLevelProgress(float count) { SetLevelProgress(count, true); }
    /// A hundred or more becomes whole levels; what is left over is dropped.
    void SetLevelProgress(float count, bool raiseEvent);
    /// An evaluated spin has earned this progress, which its show adds later: stored now, beside the progress. The
    /// parts are in the order in which the show adds them, each a step of its own, since a step past a whole level
    /// drops what is left over.
    void OweLevelProgress(std::vector<float> parts);
    void OweLevelProgress(float count) { OweLevelProgress(std::vector{count}); }
    /// Adds the next part of the progress that is owed.
    void PayLevelProgress();
    float LevelProgressOwed() const;

    void AddFbCoins();
    /// Makes this a new player.
    void SetDefaultData();
    void Validate();

    void LoadCoins();
    void LoadLevel();
    void LoadLevelProgress();

private:
    void OnCreate() override;
    void OnStart() override;
    void SetInPlay(std::int64_t count);
    void StoreProgressOwed() const;
    /// What the last run left owed, in its parts.
    std::vector<float> StoredProgressOwed() const;

    std::int64_t coins = 0;
    std::int64_t winCoins = 0;
    int level = 0;
    float levelProgress = 0;
    std::int64_t inPlay = 0;
    std::deque<float> progressOwed;
};

} // namespace palq::slot
