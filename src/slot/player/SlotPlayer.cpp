#include "slot/player/SlotPlayer.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "toolkit/SingleInstance.hpp"
#include "toolkit/util/PrefsExtension.hpp"

namespace palq::slot {
namespace {

constexpr float kProgressOfLevel = 100;

} // namespace

void SlotPlayer::OnCreate() {
    toolkit::ClaimInstance(*this);
}

void SlotPlayer::OnStart() {
    Validate();
    LoadCoins();
    LoadLevel();
    LoadLevelProgress();
}

void SlotPlayer::Validate() {
    defCoinsCount = std::max<std::int64_t>(0, defCoinsCount);
    defFBCoinsCount = std::max<std::int64_t>(0, defFBCoinsCount);
    levelUpReward = std::max<std::int64_t>(0, levelUpReward);
}

void SlotPlayer::SetCoinsCount(std::int64_t count) {
    count = std::max<std::int64_t>(0, count);
    if (count == coins) {
        return;
    }
    coins = count;
    if (saveData) {
        toolkit::PrefsExtension::SetLong(saveCoinsKey, coins);
    }
    ChangeCoinsEvent(coins);
}

void SlotPlayer::ChargeBet(std::int64_t totalBet) {
    // A show that was cut short before it had paid everything pays the rest now.
    PayWin(inPlay);
    AddCoins(-totalBet);
    SetInPlay(totalBet);
}

void SlotPlayer::OweWin(std::int64_t win) {
    SetInPlay(win);
}

void SlotPlayer::PayWin(std::int64_t part) {
    AddCoins(part);
    SetInPlay(inPlay - part);
}

void SlotPlayer::SetInPlay(std::int64_t count) {
    inPlay = std::max<std::int64_t>(0, count);
    if (!saveData) {
        return;
    }
    if (inPlay > 0) {
        toolkit::PrefsExtension::SetLong(saveInPlayKey, inPlay);
    } else {
        Preferences::DeleteKey(saveInPlayKey);
    }
}

void SlotPlayer::SetWinCoinsCount(std::int64_t count) {
    count = std::max<std::int64_t>(0, count);
    if (count == winCoins) {
        return;
    }
    winCoins = count;
    ChangeWinCoinsEvent(winCoins);
}

void SlotPlayer::TakeWin() {
    SetCoinsCount(coins + winCoins);
    SetWinCoinsCount(0);
}

void SlotPlayer::SetLevel(int count) {
    count = std::max(0, count);
    if (count == level) {
        return;
    }
    const int gained = count - level;
    level = count;
    if (saveData) {
        Preferences::SetInt(saveLevelKey, level);
    }
    ChangeLevelEvent(level, std::max<std::int64_t>(0, levelUpReward * gained), useLevelUpReward);
}

void SlotPlayer::SetLevelProgress(float count, bool raiseEvent) {
    float progress = std::max(0.0f, count);
    if (progress >= kProgressOfLevel) {
        // Whole levels only: 290 % is two levels, and the 90 is not carried over.
        SetLevel(level + static_cast<int>(progress) / static_cast<int>(kProgressOfLevel));
        progress = 0;
    }
    if (progress == levelProgress) {
        return;
    }
    levelProgress = progress;
    if (saveData) {
        Preferences::SetFloat(saveLevelProgressKey, levelProgress);
    }
    if (raiseEvent) {
        ChangeLevelProgressEvent(levelProgress);
    }
}

void SlotPlayer::AddFbCoins() {
    if (Preferences::GetInt(saveFbCoinsKey) != 0) {
        return;
    }
    Preferences::SetInt(saveFbCoinsKey, 1);
    AddCoins(defFBCoinsCount);
}

void SlotPlayer::SetDefaultData() {
    SetCoinsCount(defCoinsCount);
    Preferences::SetInt(saveFbCoinsKey, 0);
    SetLevel(0);
    SetLevelProgress(0, true);
}

void SlotPlayer::LoadCoins() {
    coins = saveData ? std::max<std::int64_t>(0, toolkit::PrefsExtension::GetLong(saveCoinsKey, defCoinsCount))
                     : defCoinsCount;
    // What a spin had in play when its game or its scene ended: the bet of a spin that was still turning, or the
    // part of its win that it had yet to pay.
    if (const std::int64_t left = saveData ? toolkit::PrefsExtension::GetLong(saveInPlayKey, 0) : 0; left > 0) {
        Log::Info("The last spin left {} coins in play, which go back into the balance", left);
        coins += left;
        toolkit::PrefsExtension::SetLong(saveCoinsKey, coins);
        Preferences::DeleteKey(saveInPlayKey);
    }
    LoadCoinsEvent(coins);
}

void SlotPlayer::LoadLevel() {
    level = saveData ? std::max(0, Preferences::GetInt(saveLevelKey)) : 1;
    LoadLevelEvent(level);
}

void SlotPlayer::LoadLevelProgress() {
    SetLevelProgress(saveData ? Preferences::GetFloat(saveLevelProgressKey) : 0, false);
    LoadLevelProgressEvent(levelProgress);
}

} // namespace palq::slot
