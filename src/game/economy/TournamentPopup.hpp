#pragma once

#include "engine/scene/Template.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Spring.hpp"
#include "engine/ui/WrapList.hpp"
#include "game/economy/TournamentVariables.hpp"
#include "game/economy/TournamentViews.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class DevelopmentSetting;
class FirebaseAuthConnector;
class OSSettings;
class TimerView;
class UsersModel;

/// The tournament's screen: its countdown, the player's rounds and standing, and a ranking that loads as it is
/// scrolled. The row of real index r shows rank 1 - r.
class TournamentPopup : public BasePopup, public IPopupView {
public:
    using PhotoAction = Callback<const CallResult&, const Sprite&>;

    Ref<BoolVariable> Visibility;
    Ref<SceneObject> Root;
    Ref<IntegerVariable> RankCountPerPage;
    Ref<TournamentChallengeVariable> Challenge;
    Ref<TournamentChallengesVariable> InitialRanks;
    Ref<TournamentChallengesVariable> LoadedRanks;
    Ref<LongVariable> TournamentEndTime;
    Ref<NextRanksEvent> RequestNextPageEvent;
    /// Raised once the popup has closed.
    Ref<GameEvent> ExitEvent;
    Ref<GameEvent> ChallengeEvent;
    Ref<palq::OSSettings> OSSettings;
    Ref<DevelopmentSetting> Development;
    Ref<palq::FirebaseAuthConnector> FirebaseAuthConnector;
    Ref<palq::UsersModel> UsersModel;
    /// Fetches the picture at an address. Without it, ProfileImage keeps the scene's picture.
    Callback<const std::string&, PhotoAction> DownloadPhoto;
    Ref<ui::Label> DisplayName;
    Ref<ui::Image> ProfileImage;
    Ref<SceneObject> GooglePlay;
    Ref<SceneObject> GameCenter;
    Ref<BoolVariable> DisplayFailMessageFalse;
    /// Holds a TournamentUserRankView.
    Template RankItemTemplate;
    Ref<ui::Panel> RankScrollViewPanel;
    Ref<ui::WrapList> RankWrapContent;
    Ref<ui::Spring> RankScrollViewSpringPanel;
    Ref<SceneObject> AsyncLoading;
    Ref<SceneObject> SyncLoading;
    Ref<SceneObject> TournamentInformation;
    Ref<TimerView> TournamentTimer;
    std::vector<Ref<TournamentChallengeView>> ChallengeViews;
    Ref<RankColumn> MyRankColumn;
    Ref<ui::Label> MyGoldLabel;
    Ref<ui::Label> MyTotalScoreLabel;

    void PropertyBinding() override;
    void Init() override;
    void SelectExit() { CloseAndRaise(ExitEvent); }
    void SelectChallenge() { CloseAndRaise(ChallengeEvent); }
    void BackButtonClick() override { SelectExit(); }
    void fontchange() const;

    /// These two throw for a challenge that has not been loaded.
    const TournamentChallenge& GetItem(int realIndex) const;
    const TournamentChallenge& GetLastItem() const { return GetItem(1 - static_cast<int>(ranks.size())); }
    bool HasNextPageItem(int realIndex) const { return Holds(realIndex - RankCountPerPage->Value()); }

private:
    using Display = void (TournamentPopup::*)();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { initialized = false; }
    void FollowVisibility();
    void Receive(Display display);
    void CloseAndRaise(const Ref<GameEvent>& event);

    void ConnectAccount();
    void ShowAccount();
    void ShowPhoto(const CallResult& download, const Sprite& photo);
    void ShowEndTime();
    Routine StartTimer();
    void ShowChallenge();

    void ShowFirstPage();
    void ShowNextPage();
    void SetLowestIndex(int realIndex) const;
    void RemoveRows() const;
    void AddRowsUpTo(int count) const;
    void FillRow(SceneObject& row, int wrapIndex, int realIndex) const;
    bool Holds(int realIndex) const { return realIndex <= 0 && -realIndex < std::ssize(ranks); }

    std::vector<TournamentChallenge> ranks;
    Vec3 DefaultRankScrollViewPanelPosition{};
    bool loadedProfileImage = false;
    bool visibility = false;
    bool initialized = false;
    /// Loading begins before the popup has opened; these show the answers that came in between.
    std::vector<Display> earlyAnswers;
};

} // namespace palq
