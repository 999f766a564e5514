#include "slot/player/SlotPlayer.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/Amounts.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/player/CoinCap.hpp"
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
    defCoinsCount = std::clamp<std::int64_t>(defCoinsCount, 0, kMostCoins);
    defFBCoinsCount = std::clamp<std::int64_t>(defFBCoinsCount, 0, kMostCoins);
    levelUpReward = std::clamp<std::int64_t>(levelUpReward, 0, kMostCoins);
}

void SlotPlayer::AddCoins(std::int64_t count) {
    SetCoinsCount(AddAmount(coins, count, kMostCoins));
}

void SlotPlayer::SetCoinsCount(std::int64_t count) {
    count = std::clamp<std::int64_t>(count, 0, kMostCoins);
    if (count == coins) {
        return;
    }
    coins = count;
    if (saveData) {
        toolkit::PrefsExtension::SetLong(saveCoinsKey, coins);
    }
    ChangeCoinsEvent(coins);
}

void SlotPlayer::AddWinCoins(std::int64_t count) {
    SetWinCoinsCount(AddAmount(winCoins, count, kMostCoins));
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
    count = std::clamp<std::int64_t>(count, 0, kMostCoins);
    if (count == winCoins) {
        return;
    }
    winCoins = count;
    ChangeWinCoinsEvent(winCoins);
}

void SlotPlayer::TakeWin() {
    SetCoinsCount(AddAmount(coins, winCoins, kMostCoins));
    SetWinCoinsCount(0);
}

void SlotPlayer::AddLevel(int count) {
    SetLevel(AddAmount(level, count, INT_MAX));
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
    ChangeLevelEvent(level, MultiplyAmount(levelUpReward, gained, kMostCoins), useLevelUpReward);
}

void SlotPlayer::SetLevelProgress(float count, bool raiseEvent) {
    float progress = std::max(0.0f, count);
    if (progress >= kProgressOfLevel) {
        // Whole levels only: 290 % is two levels, and the 90 is not carried over. A win at a huge bet may bring more
        // levels than an int counts.
        const double levels = std::floor(static_cast<double>(progress) / kProgressOfLevel);
        AddLevel(static_cast<int>(std::min<double>(levels, INT_MAX)));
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

void SlotPlayer::OweLevelProgress(std::vector<float> parts) {
    // A show that was cut short before it added its progress adds it now.
    while (!progressOwed.empty()) {
        PayLevelProgress();
    }
    for (const float part : parts) {
        progressOwed.push_back(std::max(0.0f, part));
    }
    StoreProgressOwed();
}

void SlotPlayer::PayLevelProgress() {
    if (progressOwed.empty()) {
        return;
    }
    const float owed = progressOwed.front();
    progressOwed.pop_front();
    StoreProgressOwed();
    AddLevelProgress(owed);
}

float SlotPlayer::LevelProgressOwed() const {
    float owed = 0;
    for (const float part : progressOwed) {
        owed += part;
    }
    return owed;
}

void SlotPlayer::StoreProgressOwed() const {
    if (!saveData) {
        return;
    }
    // The sum too, as the key that a save of an earlier version holds.
    if (const float owed = LevelProgressOwed(); owed > 0) {
        std::string parts;
        for (const float part : progressOwed) {
            parts += fmt::format("{}{}", parts.empty() ? "" : " ", part);
        }
        Preferences::SetFloat(saveProgressInPlayKey, owed);
        Preferences::SetString(saveProgressPartsInPlayKey, parts);
    } else {
        Preferences::DeleteKey(saveProgressInPlayKey);
        Preferences::DeleteKey(saveProgressPartsInPlayKey);
    }
}

std::vector<float> SlotPlayer::StoredProgressOwed() const {
    const float owed = std::max(0.0f, Preferences::GetFloat(saveProgressInPlayKey));
    std::vector<float> parts;
    float sum = 0;
    std::istringstream text(Preferences::GetString(saveProgressPartsInPlayKey));
    for (float part = 0; text >> part;) {
        parts.push_back(std::max(0.0f, part));
        sum += parts.back();
    }
    // Parts that do not add up to the sum were not written with it: the sum stands, as one part.
    if (!text.eof() || parts.empty() || std::abs(sum - owed) > 0.001f * std::max(1.0f, owed)) {
        return owed > 0 ? std::vector{owed} : std::vector<float>();
    }
    return parts;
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
    coins = saveData
                ? std::clamp<std::int64_t>(toolkit::PrefsExtension::GetLong(saveCoinsKey, defCoinsCount), 0, kMostCoins)
                : defCoinsCount;
    // What a spin had in play when its game or its scene ended: the bet of a spin that was still turning, or the
    // part of its win that it had yet to pay.
    if (const std::int64_t left = saveData ? toolkit::PrefsExtension::GetLong(saveInPlayKey, 0) : 0; left > 0) {
        Log::Info("The last spin left {} coins in play, which go back into the balance", left);
        coins = AddAmount(coins, left, kMostCoins);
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
    const float stored = saveData ? Preferences::GetFloat(saveLevelProgressKey) : 0;
    SetLevelProgress(stored, false);
    // What a spin had earned and its show had yet to add when the game ended, in the steps that the show takes.
    const std::vector<float> owed = saveData ? StoredProgressOwed() : std::vector<float>();
    for (const float part : owed) {
        SetLevelProgress(levelProgress + part, false);
    }
    if (!owed.empty()) {
        Log::Info("The last spin left {} % of a level in play, which go to the level",
                  Preferences::GetFloat(saveProgressInPlayKey));
        // Stored whatever it has become: a set stores only a change from what this run held.
        Preferences::SetFloat(saveLevelProgressKey, levelProgress);
        Preferences::DeleteKey(saveProgressInPlayKey);
        Preferences::DeleteKey(saveProgressPartsInPlayKey);
    }
    LoadLevelProgressEvent(levelProgress);
}

} // namespace palq::slot
