#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Enum.hpp"

/// The vocabulary of the analytics. Each name is sent in snake case.
namespace palq {

PALQ_ENUM(FirebaseEventName, None, AppStart, RewardImpression, AdsInitialized, AdsInitializeFailed, AdsLoad, AdsLoaded,
          AdsShow, AdsHide, AdsFailed, AdsFinished, PurchaseStart, PurchaseEnd, PurchaseFailed, PlayLevelStart,
          PlayLevelBoostTime, PlayLevelPlaying, PlayLevelContinue, PlayLevelSkipBonusTime, PlayLevelEnd, PlayExposure,
          TutorialStart, AutoImpressionAdsStart, ReviewStart, ReviewHappy, ReviewUnHappy, ReviewClose, CustomBannerOpen,
          TriggerEnoughPlayLevel, AppError, AppWarning, ItemUsed, LuckyWheelSpin, LuckyWheelResult);

PALQ_ENUM(FirebaseEventParameterName, None, Location, Move, Score, Star, ItemUseCount, PlayCount, FailureCount,
          ClearCount, SuperSaleTime, AppSuperState, AppState, LevelId, Level, Difficult, Advertisement, PlayTimeSeconds,
          AdsType, AdsName, AdsUnitId, AdsResult, Source, Target, Result, Failure, Message, StackTrace, Description,
          ProductId, BannerUrl, ItemType, ItemName, ItemCount, RewardCoin, RewardItem, ReviewMethod,
          ReviewExposeUnhappy);

PALQ_ENUM(FirebasePropertyName, AppVersion, AppTestMode, AppDataSet, AppFirstPlay, AppDevicePseudoId,
          AppInternetStatus);

/// One parameter of an event. Texts, 32-bit integers and floating-point numbers are sent; any other value only shows
/// in the debug line.
struct FirebaseEventParameter {
    /// An enumeration's member.
    struct Enumerator {
        std::string name;
    };
    using AnyValue = std::variant<std::string, int, float, double, bool, std::int64_t, Enumerator>;

    FirebaseEventParameter(FirebaseEventParameterName name, AnyValue value) : Name(name), Value(std::move(value)) {}
    template <NamedEnum E>
    FirebaseEventParameter(FirebaseEventParameterName name, E value) : Name(name), Value(Enumerator{ToString(value)}) {}

    FirebaseEventParameterName Name;
    AnyValue Value;
};

} // namespace palq
