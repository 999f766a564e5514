/*
 * Settles a cleared level and then feeds the popup that shows it. Settle fills `settled` with the
 * scores, stars and gold while storing and paying them; Init clears `shown` and works from
 * `settled`, so opening the popup does not pay the level again. The ad bonus is the one payment
 * made later, from the star gold kept in `settled`. The leaving buttons close the popup first, and
 * Leave raises the chosen event from the closing callback.
 */
#include "game/screens/match/GameResultPopup.hpp"

#include <algorithm>

#include "engine/motion/ParticleSystem.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/MatchPrices.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/match/GoldBoxPopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

int PlayedLevel() {
    return MatchModel::Instance->SelectLevel;
}

// A clear is worth one star at any score, and the limits are inclusive: with limits of 1000 and
// 2000, a score of 999 gives 1, 1000 gives 2 and 2000 gives 3.
int StarsFor(int score, const LevelData& level) {
    return 1 + (score >= level.scoreStar2 ? 1 : 0) + (score >= level.scoreStar3 ? 1 : 0);
}

void Pay(int gold) {
    GameModel::Instance->SetGold(AddGold(GameModel::Instance->Gold->Value(), gold));
}

} // namespace

// The order matters: rewardachive needs the star counts that RecordResult works out. The reset
// comes first because totalRewardGold is added up and goldBox is set only when a box is paid, so
// both would otherwise carry over from the last clear.
void GameResultPopup::Settle() {
    settled = {};
    awaitsLeaving = true;
    RecordResult();
    rewardachive();
    NextStageSetting();
    TakeGoldBox();
}

void GameResultPopup::Init() {
    AdSystem::Instance->Hide(AdSystem::AdType::Banner);
    shown = {};
    inputEnable = true;
    ResetView();
    myscore->Text = std::to_string(settled.nowscore);
    ShowStarGold();

    AdObj->SetActive(true);
    OfferAdBonus(false);
    StartRoutine(RevealFirstStar());
    // The routine loops for ever; a second one beside it would count down the same box gold.
    RewardGoldRoutine.Stop();
    RewardGoldRoutine = StartRoutine(RewardGoldAnimation());
    RevealGoldBox();
    ArrangeLayout();

    // Has to precede the button's text, which works out the bonus from it. With 30 star gold and a
    // multiple of 10 the text is "x10" or, as an increase, 30 * (10 - 1) = "+270".
    MultipleValue = GameSettings->AdRewardMultipleWhenResultPopup;
    AdButtonText->Text = GameResultRewardGoldByAdsFormat == palq::GameResultRewardGoldByAdsFormat::IncreaseValue
                             ? fmt::format("[b]+[/b]{0}", IncreaseGoldValueByAds())
                             : fmt::format("x{0}", MultipleValue);
    OnInit();
}

void GameResultPopup::RecordResult() {
    GameModel& game = *GameModel::Instance;
    SSD record = game.GameData.SSD_GetData(PlayedLevel());
    // The old bests are kept before the record is overwritten, since the star rewards and the
    // best-score badge compare against them later.
    settled.bestscore = record.BestScore;
    settled.beforestarcnt = record.BestStarCount;
    settled.nowscore = MatchModel::Instance->GameScore;
    settled.starcnt = StarsFor(settled.nowscore, *MatchModel::Instance->LevelData);
    settled.bestStarCnt = std::max(settled.starcnt, settled.beforestarcnt);

    // Score and stars are raised independently: a record of 500 points and 2 stars, beaten by 800
    // points with 1 star, becomes 800 and 2.
    record.BestScore = std::max(settled.nowscore, settled.bestscore);
    record.BestStarCount = settled.bestStarCnt;
    game.GameData.SetBestStarCount(PlayedLevel(), record.BestStarCount, /*isGoogleLoad=*/false);
    game.GameData.SSD_Save(PlayedLevel(), record);
    if (game.GameData.MyBestScore < settled.nowscore) {
        game.GPGS_LeaderBoardUpdate(GameModel::kHighScoreBoard, settled.nowscore);
    }
    game.GPGS_AchivenmentCompare(AchievementType::Score, settled.nowscore);
}

void GameResultPopup::rewardachive() {
    for (int star = 0; star < kStars; ++star) {
        // Stars already held are worth 0, and the list also prices stars missed this time, for the
        // labels. Going from 1 star to 2 lists rewards for the second and third star but adds just
        // the second to the total.
        const int gold = settled.rewardstarlist[star] =
            star >= settled.beforestarcnt ? MatchPrices::StarReward(star) : 0;
        settled.totalRewardGold = AddGold(settled.totalRewardGold, star < settled.starcnt ? gold : 0);
    }
    Pay(settled.totalRewardGold);
    WorldMapViewModel::Instance()->rewardstar = settled.bestStarCnt;

    // Only the improvement counts: from 1 star to 3 adds 2, while an equal or worse replay adds
    // nothing and reports no star totals.
    if (const int gain = settled.starcnt - settled.beforestarcnt; gain > 0) {
        GameModel& game = *GameModel::Instance;
        game.SetStar(AddStars(game.GameData.MyStar, gain));
        game.SetAccumulateStar(AddStars(game.GameData.MyAccumulateStar, gain));
        game.GPGS_AchivenmentCompare(AchievementType::Star, game.GameData.MyAccumulateStar);
        game.GPGS_LeaderBoardUpdate(GameModel::kHighAcquireStarBoard, game.GameData.MyAccumulateStar);
    }
}

void GameResultPopup::ShowStarGold() {
    for (int star = 0; star < kStars; ++star) {
        // New means beyond the earlier best, not won in this match, so a star still missing shows
        // what it would pay.
        const bool isNew = star >= settled.beforestarcnt;
        rewardgoldtxtlist[star]->Text = std::to_string(settled.rewardstarlist[star]);
        rewardgoldtxtlist[star]->Object().SetActive(isNew && ShowRewardGoldOfStar);
        rewardgoldlist[star]->SetActive(isNew && ShowRewardGoldOfStar);
    }
}

void GameResultPopup::NextStageSetting() {
    if (NewLevelCleared()) {
        GameModel& game = *GameModel::Instance;
        game.NewClearLevels.push_back(PlayedLevel());
        game.GPGS_LeaderBoardUpdate(GameModel::kHighLevelBoard, PlayedLevel());
        game.GPGS_AchivenmentCompare(AchievementType::Level, PlayedLevel());
        // The next level is stored as current with the reward, so that a game that ends before the result has been
        // left finds the level cleared, and neither locks the next one nor offers its box again. The map moves on,
        // and keeps the player's record of the level, only as the result is left.
        PlayerPrefsModel::SetInt("CurrentLevel", PlayedLevel() + 1);
    }
}

// Compares with the map's level, not with the stored "CurrentLevel" that NextStageSetting has
// already advanced. That is why the answer still holds for the gold box and for the next-level
// button.
bool GameResultPopup::NewLevelCleared() const {
    return !SingleAttempt->Value() && PlayedLevel() == WorldMapViewModel::Instance()->CurrentLevel->Value();
}

bool GameResultPopup::HasNextLevel() const {
    return NewLevelCleared() && PlayedLevel() != WorldMapViewModel::Instance()->MaxLevel;
}

bool GameResultPopup::GoldBoxPredicate(const GoldBox& row) {
    // Rows beyond the map's last level are ruled out, since the player cannot reach them.
    return GoldBoxPopup::GoldBoxPredicate(row) && row.Level <= WorldMapViewModel::Instance()->MaxLevel;
}

void GameResultPopup::TakeGoldBox() {
    if (GameSettings->UseGoldBox && NewLevelCleared() &&
        std::ranges::any_of(TableDatabaseSystem::Instance().GoldBoxes, &GoldBoxPredicate)) {
        // Kept in `settled`, so that the reveal shows what was taken here and never has to take a
        // reward itself.
        settled.goldBox = GoldBoxPopup::TakeReward();
    }
}

void GameResultPopup::RevealGoldBox() {
    constexpr int kCharacter = -1;
    if (!settled.goldBox) {
        return;
    }
    // Joined with |=, so a report without gold cannot undo an earlier one with gold.
    const auto checked = [this](bool hasGold, int /*amount*/) { shown.additionalGoldUsed |= hasGold; };
    const auto revealed = [this](int reward) {
        if (reward != kCharacter) {
            // A positive amount here wakes RewardGoldAnimation, which counts it down to zero. A
            // character leaves the count untouched.
            shown.remainGold_box = reward;
            shown.additionalGoldUsed = true;
        }
    };
    Popup->RevealReward(*settled.goldBox, {this, checked}, {this, revealed});
}

bool GameResultPopup::ShowsNativeAd() const {
    return !GameModel::Instance->GameData.IsAdsFree && UseNativeAd->Value();
}

void GameResultPopup::NextLevel() {
    if (TakeChoice()) {
        Log::Debug("GameResultPopup::NextLevel");
        CloseToBottom({this, [this] {
                           Log::Debug("GameResultPopup::NextLevel: OnClose");
                           // The target is chosen when the popup has closed but before the event
                           // is raised, while the map still stands at the played level.
                           Leave(HasNextLevel() ? *OnNext : *OnExit);
                       }});
    }
}

void GameResultPopup::PlayExit() {
    if (TakeChoice()) {
        PopupViewModel::INSTANCE().ShowAds();
        CloseToBottom({this, [this] { Leave(*OnExit); }});
    }
}

void GameResultPopup::RestartMatch() {
    if (TakeChoice()) {
        PopupViewModel::INSTANCE().ShowAds();
        CloseToGame({this, [this] { Leave(*OnRestart); }});
    }
}

void GameResultPopup::Leave(GameEvent& event) {
    // Cleared before the event goes out, so that a later OnQuit does not raise OnExit on top of
    // the player's choice.
    awaitsLeaving = false;
    if (ShowsNativeAd()) {
        OnRefreshNativeAd();
    }
    event.Raise();
}

void GameResultPopup::OnQuit() {
    // The clear has been stored, but the map and the match only move on once the result has been left.
    if (std::exchange(awaitsLeaving, false)) {
        OnExit->Raise();
    }
}

void GameResultPopup::OnAdditionalCoinButtonClick() {
    if (!AdCoverObj->IsActive()) {
        // Covering the button makes the check above refuse further presses while the ad is on its
        // way.
        OfferAdBonus(false);
        AdSystem::Instance->Show(AdSystem::AdType::Reward, "additional_coin_in_game_result",
                                 {this, [this] { StartRoutine(PayAdBonus()); }});
    }
}

Routine GameResultPopup::PayAdBonus() {
    constexpr float kDelaySeconds = 0.2f;
    // Paid in the frame of the ad's reward, whenever the game ends; only the count waits.
    const int bonus = IncreaseGoldValueByAds();
    Pay(bonus);
    co_await Seconds(kDelaySeconds);
    shown.addgold = bonus;
    // From here on, late star clips can no longer start a count that would add the bonus again.
    // RewardGoldSetting would refuse this one too, so the animation is started directly.
    shown.resultskipchk = true;
    StartRoutine(PlayRewardGoldAnimation());
    IncreaseGoldEffectByAds->Object().SetActive(true);
    IncreaseGoldEffectByAds->Play();
}

} // namespace palq
