/*
 * Decides which colours a level deals and how they are weighted, and eases a level that the player
 * keeps failing. StageSetting fills AppearColor and AppearColorProbability from the level, lowest
 * colour first, and has to run before ExtremeLevelSetting, which may shorten the list. The number
 * of fails selects a danger level, which gives extra moves and can hold back one or two colours.
 */
#include <algorithm>

#include "game/core/level/LevelData.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kModerateFails = 3;
constexpr int kHighFails = 4;
constexpr int kExtremeFails = 8;
/// Danger mode takes nothing from a level with fewer colours.
constexpr std::size_t kFewestColorsToThin = 5;

ColorType ColorAt(int index) {
    return static_cast<ColorType>(index + 1);
}

/// The chance, in tenths, that a held-back colour still takes part in a draw: 7, 5, 3, and from then on none.
int HeldBackChance(int failsAtThisLevel) {
    constexpr std::array kChances = {7, 5, 3, 0};
    // The index stops at the last entry: 0, 1 and 2 give 7, 5 and 3, while 3 and 40 both give 0.
    return kChances.at(std::min<std::size_t>(failsAtThisLevel, kChances.size() - 1));
}

} // namespace

void MatchModel::StageSetting(const palq::LevelData& levelData) {
    // An empty list passes this test too, so a level without weights gets equal shares.
    // ResetProbability writes to LevelData, so levelData must be that same object for the loop
    // below to read the new weights.
    if (std::ranges::all_of(levelData.appearColorProbability, [](float weight) { return weight == 0; })) {
        ResetProbability();
    }
    AppearColor.clear();
    AppearColorProbability.clear();
    for (int index = 0; index < MatchDefines::MaxColor; ++index) {
        if (levelData.appearColor.at(index)) {
            AppearColor.push_back(ColorAt(index));
            AppearColorProbability[ColorAt(index)] = levelData.appearColorProbability.at(index);
        }
    }
}

void MatchModel::ResetProbability() {
    const auto colors = static_cast<float>(std::ranges::count(LevelData->appearColor, true));
    LevelData->appearColorProbability.resize(MatchDefines::MaxColor);
    for (int index = 0; index < MatchDefines::MaxColor; ++index) {
        if (LevelData->appearColor.at(index)) {
            LevelData->appearColorProbability.at(index) = 1 / colors;
        }
    }
}

void MatchModel::ResetAppearColorProbability() {
    for (const ColorType color : AppearColor) {
        AppearColorProbability[color] = 1 / static_cast<float>(AppearColor.size());
    }
}

void MatchModel::AddAppearColor() {
    for (int index = 0; index < MatchDefines::MaxColor; ++index) {
        if (std::ranges::count(AppearColor, ColorAt(index)) > 0) {
            continue;
        }
        // Four colours at 0.25 make the share 0.2. Each old weight is multiplied by 0.8 and
        // becomes 0.2, so a sum of 1 stays 1.
        const float share = 1 / static_cast<float>(AppearColor.size() + 1);
        for (const ColorType color : AppearColor) {
            AppearColorProbability[color] *= 1 - share;
        }
        AppearColor.push_back(ColorAt(index));
        AppearColorProbability[ColorAt(index)] = share;
        return;
    }
}

void MatchModel::ExtremeLevelSetting() {
    DangerModeColorProb = 0;
    const int fails = ExtremeFailureCount();
    if (fails >= kExtremeFails) {
        GiveDangerHelp(DangerLevel::Extreme, fails);
    } else if (fails >= kHighFails) {
        GiveDangerHelp(DangerLevel::High, fails);
    } else if (fails >= kModerateFails) {
        GiveDangerHelp(DangerLevel::Moderate, fails);
    }
}

void MatchModel::GiveDangerHelp(DangerLevel level, int fails) {
    constexpr std::array kExtraMoves = {4, 4, 5};
    const std::array events = {OnStartDangerModerateLevel, OnStartDangerHighLevel, OnStartDangerExtremeLevel};
    events.at(ToInt(level))->Raise();
    // A hunter level is won by lasting until the moves run out, so more of them would be no help.
    if (!LevelData->isHunterMission) {
        MissionViewModel::Instance->MoveAddCnt(MoveAddType::None, kExtraMoves.at(ToInt(level)));
    }

    if (level == DangerLevel::High) {
        // The fourth fail gives 7 tenths, the fifth 5, the sixth 3, and the seventh takes the
        // colour out.
        HoldBackColor(HeldBackChance(fails - kHighFails));
    } else if (level == DangerLevel::Extreme) {
        // The first call removes one spare colour outright. The second works on the next spare
        // one, provided five colours are left: at 8 fails it keeps 7 tenths, and from 11 on it
        // goes too.
        HoldBackColor(0);
        HoldBackColor(HeldBackChance(fails - kExtremeFails));
    }
}

/// Makes the highest colour that no goal asks for rare, or with a chance of 0 takes it out.
void MatchModel::HoldBackColor(int chance) {
    const auto isSpare = [this](ColorType color) {
        // The cast relies on a colour's goal having the same number as the colour itself. In a
        // level without order goals every colour is spare.
        const auto kind = static_cast<MissionKind>(ToInt(color));
        return !LevelData->isOrderNMission || std::ranges::count(LevelData->missionInfo, kind, &MissionInfo::kind) == 0;
    };
    const auto spare = std::find_if(AppearColor.rbegin(), AppearColor.rend(), isSpare);
    if (AppearColor.size() < kFewestColorsToThin || spare == AppearColor.rend()) {
        return;
    }
    const ColorType color = *spare;
    std::erase(AppearColor, color);
    if (chance > 0) {
        DangerModeColorProb = chance;
        // Goes back in at the end, so the held-back colour is the last entry whatever place it had
        // before.
        AppearColor.push_back(color);
    }
}

} // namespace palq
