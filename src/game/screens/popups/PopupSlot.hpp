/*
 * Gives names to positions in the popup list. PopupViewModel uses the same numbers in its own slot
 * tables, including some that have no name here, so a gap isn't a free slot.
 */
#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The places of the popups in PopupViewModel's list. Events and other screens know a popup by this number.
struct PopupSlot {
    static constexpr int kDailyReward = 0;
    static constexpr int kOptions = 1;
    static constexpr int kShop = 2;
    static constexpr int kResultButtons = 3;
    static constexpr int kContinue = 4;
    static constexpr int kHelp = 5;
    static constexpr int kPrepare = 6;
    static constexpr int kAdFreeOffer = 7;
    static constexpr int kSpecialGift = 9;
    static constexpr int kGameServices = 10;
    static constexpr int kQuit = 13;
    static constexpr int kGameOver = 14;
    static constexpr int kBuyPowerItem = 15;
    static constexpr int kStageClear = 16;
    static constexpr int kPause = 17;
    static constexpr int kResult = 18;
    static constexpr int kBuyBoostItem = 19;
    static constexpr int kOverResult = 24;
    // The one slot for which ProcessPopup hides the dimmer.
    static constexpr int kUndimmed = 29;
    static constexpr int kLanguage = 32;
    static constexpr int kNotice = 33;
    static constexpr int kFreeReward = 34;
    static constexpr int kPackages = 35;
    static constexpr int kShare = 38;
    static constexpr int kTournament = 44;
    static constexpr int kReview = 45;
    // One past the highest slot, 45, and not the number of names above.
    static constexpr int kCount = 46;
};

// The values equal slots: Mission is kPrepare, Pause is kPause, GameResult is kResult and
// FreeRewardPop is kFreeReward. They must change together.
PALQ_ENUM(PopupType, Mission = 6, Pause = 17, GameResult = 18, FreeRewardPop = 34);

} // namespace palq
