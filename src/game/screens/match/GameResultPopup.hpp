#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Enum.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/screens/match/MatchEndingPopup.hpp"

namespace palq {

class BoolVariable;
class GameSettings;
class GoldBoxPopup;
class IntegerEvent;
class ParticleSystem;
struct GoldBox;

/// What the button of the ad bonus reads: the multiple, or the gold that it adds.
PALQ_ENUM(GameResultRewardGoldByAdsFormat, MultipleValue, IncreaseValue);

/// Ends a cleared level. Everything is stored and paid in the frame in which the level is cleared, before it opens;
/// the stars and the count-ups only show it.
class GameResultPopup : public MatchEndingPopup {
public:
    static constexpr int kStars = 3;

    template <class T>
    using PerStar = std::array<Ref<T>, kStars>;

    // Set by the scene.
    /// Carries the number of the star that has landed, from 1.
    Ref<IntegerEvent> OnStageGetStartEvent;
    Ref<palq::GameSettings> GameSettings;
    CallbackList<> OnInit;
    Ref<GameEvent> OnNext;
    CallbackList<> OnRefreshNativeAd;
    CallbackList<> OnShowNativeAd;
    bool ShowRewardGoldOfStar = false;
    /// The gold labels grow while they count.
    bool UseTextScale = false;
    Ref<BoolVariable> UseNativeAd;
    /// The match is no step on the world map, and cannot be played again from here.
    Ref<BoolVariable> SingleAttempt;
    palq::GameResultRewardGoldByAdsFormat GameResultRewardGoldByAdsFormat =
        palq::GameResultRewardGoldByAdsFormat::IncreaseValue;
    /// Each plays its clip when it is shown, and that calls a GameResultStarAnimator.
    PerStar<SceneObject> m_resultstar;
    PerStar<ParticleSystem> effectstar;
    std::vector<Ref<ParticleSystem>> m_newscoreeffect;
    Ref<ui::Label> rewardgold;
    Ref<ui::Label> rewardgoldBonus;
    Ref<ui::Label> myscore;
    Ref<ui::Label> titletxt;
    Ref<SceneObject> newscore;
    Ref<SceneObject> restart;
    Ref<SceneObject> nextlevel;
    Ref<SceneObject> LeaveLevelButton;
    Ref<SceneObject> NextLevelCover;
    PerStar<SceneObject> rewardgoldlist;
    PerStar<ui::Label> rewardgoldtxtlist;
    Ref<SceneObject> m_scaleani;
    /// May be empty.
    Ref<SceneObject> GoldSpriteEffect;
    /// Has an animator inside, which runs while the bonus is on offer.
    Ref<SceneObject> AdObj;
    Ref<SceneObject> AdCoverObj;
    Ref<ui::Label> AdButtonText;
    Ref<ParticleSystem> IncreaseGoldEffectByAds;
    Ref<SceneObject> NativeAdPosition;
    Ref<SceneObject> ReusltLayout;
    Ref<SceneObject> BG;
    Ref<SceneObject> BGForNativeAdsLayout;
    Ref<GoldBoxPopup> Popup;

    // Scoring, paying and leaving (GameResultPopup.cpp)

    /// Stores the clear of the match's level as one change: its record, the gold of its new stars and of its box, the
    /// stars and, for the level that the player had yet to clear, the next one as current. The popup shows it when it
    /// next opens.
    void Settle();
    void Init() override;
    bool BestScorechk() const { return settled.bestscore < settled.nowscore; }
    /// Whether the level is the one that the player had yet to clear.
    bool NewLevelCleared() const;
    int IncreaseGoldValueByAds() const {
        return MultiplyAmount(settled.totalRewardGold, std::int64_t{MultipleValue} - 1, kMostGold);
    }

    void NextLevel();
    void PlayExit();
    void RestartMatch();
    void BackButtonClick() override { PlayExit(); }
    void OnAdditionalCoinButtonClick();

    // The show (GameResultShow.cpp)

    void ResultStarNext();
    void starEffect();
    void RewardGoldSetting();
    void goldplussetting() { RewardGoldSetting(); }
    void playbuttondisplay();
    void OnUncovered() override { playbuttondisplay(); }
    static std::string GetRewardGoldBoxFormat(int nowGold, int additionalGold);

private:
    /// What the last clear stored and paid.
    struct Settlement {
        int starcnt = 0;
        int beforestarcnt = 0;
        int bestStarCnt = 0;
        int nowscore = 0;
        int bestscore = 0;
        std::array<int, kStars> rewardstarlist{};
        int totalRewardGold = 0;
        /// What the level's box held, when it was paid; a negative amount stands for a character.
        std::optional<int> goldBox;
    };

    /// What belongs to one showing.
    struct Showing {
        /// The stars revealed so far.
        int nowcnt = 0;
        /// The gold that is counted next, and the star gold counted so far.
        int addgold = 0;
        int nowgold = 0;
        int IncrementalStarCount = 0;
        int remainGold_box = 0;
        int nowgold_box = 0;
        bool additionalGoldUsed = false;
        /// The show is over: what would still come of it is left out.
        bool resultskipchk = false;
    };

    void OnQuit() override;

    void RecordResult();
    void rewardachive();
    void NextStageSetting();
    static bool GoldBoxPredicate(const GoldBox& row);
    void TakeGoldBox();
    void ShowStarGold();
    void RevealGoldBox();
    bool HasNextLevel() const;
    bool ShowsNativeAd() const;
    void Leave(GameEvent& event);
    Routine PayAdBonus();

    void ResetView();
    void ArrangeLayout();
    void SetupNextLevelButton();
    void OfferAdBonus(bool offered);
    void laststarsetting();
    void FinishShow();
    void EnlargeGold(bool enlarged);
    Routine RevealFirstStar();
    Routine PlayRewardGoldAnimation();
    Routine RewardGoldAnimation();
    Routine ButtonDisplay(Callback<> finalStep);
    Routine BestScoreDisplay(Callback<> finalStep);

    Settlement settled;
    Showing shown;
    /// The match has not been told yet how the player left its clear.
    bool awaitsLeaving = false;
    int MultipleValue = 10;
    RoutineHandle RewardGoldRoutine;
};

/// Passes the events of a star's clip on to the result.
class GameResultStarAnimator : public Component {
public:
    Ref<GameResultPopup> m_gameresultpop;

    void NextSartAni() { m_gameresultpop->ResultStarNext(); }
    void GoldPlusAni() { m_gameresultpop->RewardGoldSetting(); }
    void starEffect() { m_gameresultpop->starEffect(); }
};

} // namespace palq
