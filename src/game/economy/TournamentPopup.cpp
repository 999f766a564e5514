/*
 * Runs the tournament screen from shared variables: a change of one calls the method that displays
 * it, or is held back until Init has reset the screen. The ranking keeps the loaded challenges in
 * `ranks` and shows them through a list of reused rows whose real indices run from 0 downwards.
 * Filling the lowest row raises the request for the next page, whose answer arrives through
 * LoadedRanks and extends both `ranks` and the index range. Closing goes through the parent
 * controller, which raises the chosen event at the end.
 */
#include "game/economy/TournamentPopup.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/economy/FirebaseAuthConnector.hpp"
#include "game/economy/TournamentModels.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/boxes/TimerView.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupSlot.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "game/screens/text/StyleSelector.hpp"
#include "services/CloudAuth.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {

void TournamentPopup::PropertyBinding() {
    const auto follow = [this](UntypedVariable& variable, Display display) {
        variable.PropertyChanged.Add({this, [this, display] { Receive(display); }});
    };
    // Visibility does not go through Receive: it opens the popup, so it cannot wait for Init.
    Visibility->PropertyChanged.Add({this, &TournamentPopup::FollowVisibility});
    follow(*TournamentEndTime, &TournamentPopup::ShowEndTime);
    follow(*Challenge, &TournamentPopup::ShowChallenge);
    follow(*InitialRanks, &TournamentPopup::ShowFirstPage);
    follow(*LoadedRanks, &TournamentPopup::ShowNextPage);
}

void TournamentPopup::Init() {
    for (int round = 1; const Ref<TournamentChallengeView>& cell : ChallengeViews) {
        cell->InProgress(fmt::format("R{0}", round++));
    }
    SetLowestIndex(-RankCountPerPage->Value());
    MyRankColumn->SetNone("-");
    MyGoldLabel->Text = std::to_string(GameModel::Instance->GameData.MyGold);
    MyTotalScoreLabel->Text = "-";
    AsyncLoading->SetActive(true);
    RemoveRows();
    TournamentInformation->SetActive(false);
    fontchange();
    if (OSSettings->Value().RuntimePlatform == TargetPlatform::Android) {
        ConnectAccount();
    }
    // The held answers are shown last, because the resets above would undo them: ShowFirstPage
    // hides AsyncLoading and ShowEndTime switches TournamentInformation on. Taking the list out
    // leaves it empty for the next opening.
    initialized = true;
    for (const Display display : std::exchange(earlyAnswers, {})) {
        (this->*display)();
    }
}

void TournamentPopup::fontchange() const {
    for (const Ref<StyleSelector>& selector : Object().GetAllInChildren<StyleSelector>()) {
        selector->FontSetting();
    }
}

const TournamentChallenge& TournamentPopup::GetItem(int realIndex) const {
    if (!Holds(realIndex)) {
        throw std::out_of_range("Cached data is not exist");
    }
    // Real index 0 is the first challenge and -3 is ranks[3], shown as rank 4.
    return ranks.at(-realIndex);
}

void TournamentPopup::OnCreate() {
    AsyncLoading->SetActive(false);
    SyncLoading->SetActive(false);
    // Remembered before ShowFirstPage first moves the panel, as every later scroll to the top is
    // measured from this place.
    DefaultRankScrollViewPanelPosition = RankScrollViewPanel->Object().LocalPosition();
    RankWrapContent->InitializeItem.Add({this, &TournamentPopup::FillRow});
    SetLowestIndex(-RankCountPerPage->Value());
}

void TournamentPopup::OnFrame() {
    if (!Input::WentDown(Key::U) || !Development->ActiveOption()) {
        return;
    }
    const std::string id = FirebaseManager::Instance().GetUserID();
    // The class needs its namespace here, since the member UsersModel hides its name. The read is
    // sent right after the write, without waiting for it to finish.
    const auto log = [id](palq::UsersModel::Result /*result*/, const User& user) {
        Log::Info("Id: {}, PseudoDeviceId: {}", id, user.DevicePseudoId);
    };
    UsersModel->CreateUser();
    UsersModel->GetUser(id, {this, log});
}

void TournamentPopup::FollowVisibility() {
    // Compares with the popup's own flag. CloseAndRaise has already cleared it, so when the
    // variable follows and turns false, the popup is not moved down a second time.
    if (visibility == Visibility->Value()) {
        return;
    }
    visibility = Visibility->Value();
    Root->SetActive(visibility);
    // Drops answers left over from an earlier opening. This comes before Open, so those that
    // arrive between here and Init are kept.
    earlyAnswers.clear();
    if (visibility) {
        PopupViewModel::INSTANCE().Open(PopupSlot::kTournament);
    } else {
        Object().Get<ParentPopupController>()->MoveToBottom();
    }
}

// Only the method is stored, not the value: a held display reads its variable when Init runs it,
// and so shows the latest value.
void TournamentPopup::Receive(Display display) {
    if (initialized) {
        (this->*display)();
    } else {
        earlyAnswers.push_back(display);
    }
}

void TournamentPopup::CloseAndRaise(const Ref<GameEvent>& event) {
    // Clearing the flag while testing it makes a second press during the closing do nothing, so
    // only the first choice raises its event.
    if (std::exchange(visibility, false)) {
        ParentPopupController& controller = *Object().Get<ParentPopupController>();
        controller.OnClose.Add({event, &GameEvent::Raise});
        controller.MoveToBottom();
    }
}

void TournamentPopup::ConnectAccount() {
    const std::optional<CloudUser> user = Services::Auth().CurrentUser();
    Log::Debug("Play Games signed in: {}, anonymous: {}", FirebaseAuthConnector->IsSignInConnectMethod(),
               user && user->isAnonymous);
    // Shows what is known already. If the connector is not ready, both outcomes lead back to
    // ShowAccount, and they are subscribed before Connect so that an immediate answer is not
    // missed.
    ShowAccount();
    if (!FirebaseAuthConnector->IsReady()) {
        FirebaseAuthConnector->OnConnectSucceed.Add({this, &TournamentPopup::ShowAccount});
        FirebaseAuthConnector->OnConnectFailed.Add({this, &TournamentPopup::ShowAccount});
        FirebaseAuthConnector->Connect(DisplayFailMessageFalse);
    }
}

void TournamentPopup::ShowAccount() {
    if (const std::optional<CloudUser> user = Services::Auth().CurrentUser()) {
        Log::Debug("Display name: {}, photo: {}", user->displayName, user->photoUrl);
        DisplayName->Text = user->displayName;
        // ShowAccount can run again after connecting; the flag spares a picture that is already
        // there from being fetched again. It is set only on success, so a failed download can be
        // retried on the next call.
        if (!loadedProfileImage && !user->photoUrl.empty()) {
            DownloadPhoto(user->photoUrl, {this, &TournamentPopup::ShowPhoto});
        }
    }
    const bool ready = FirebaseAuthConnector->IsReady();
    GooglePlay->SetActive(ready && Services::Device().Platform() == RunningPlatform::Android);
    GameCenter->SetActive(ready && Services::Device().Platform() == RunningPlatform::IPhonePlayer);
}

void TournamentPopup::ShowPhoto(const CallResult& download, const Sprite& photo) {
    if (download.Succeeded()) {
        ProfileImage->Sprite = photo;
        loadedProfileImage = true;
    } else {
        Log::Warning("{}", download.error);
    }
}

void TournamentPopup::ShowEndTime() {
    TournamentInformation->SetActive(true);
    StartRoutine(StartTimer());
}

// The end time is in seconds since 1970, so 86400 means midnight UTC on 2 January 1970. It is read
// after the wait, so a change made later in the same frame still counts.
Routine TournamentPopup::StartTimer() {
    co_await EndOfFrame{};
    const DateTime end = DateTime::UnixEpoch().AddSeconds(static_cast<double>(TournamentEndTime->Value()));
    TournamentTimer->StartTimer(end);
}

void TournamentPopup::ShowChallenge() {
    MyRankColumn->SetRankOrDash(Challenge->Value().Rank);
    MyTotalScoreLabel->Text = std::to_string(Challenge->Value().Score);
}

void TournamentPopup::ShowFirstPage() {
    constexpr float kSpringStrength = 9;
    AsyncLoading->SetActive(false);
    ranks = InitialRanks->Value();
    // A single challenge gets an empty row under it.
    const int rows = ranks.size() == 1 ? 2 : static_cast<int>(ranks.size());
    // Range and `ranks` are set before the rows are laid out, because FillRow reads both. With 20
    // challenges the indices run from 0 to -19.
    SetLowestIndex(1 - rows);
    RemoveRows();
    // Has to follow RemoveRows, as it counts the rows that are still in the list.
    AddRowsUpTo(rows);
    RankWrapContent->ResetRows();
    // Brings the first row to the upper edge instead of the middle: a 600 high region with rows of
    // 100 gives an offset of 250.
    const float topRow = (RankScrollViewPanel->ClipRegion->Size().y - RankWrapContent->ItemSize) / 2;
    RankScrollViewSpringPanel->Begin({0, topRow + DefaultRankScrollViewPanelPosition.y, 0}, kSpringStrength);
}

void TournamentPopup::ShowNextPage() {
    AsyncLoading->SetActive(false);
    const std::vector<TournamentChallenge>& page = LoadedRanks->Value();
    if (page.empty()) {
        // An empty page means no more challenges. The range stays as it is, and the loading sign
        // is already off.
        return;
    }
    const int added = static_cast<int>(page.size());
    // Rows are reused, so there are never more than one page of them here. With 20 per page and 20
    // rows, a page of 10 adds no row but moves the lowest index from -19 to -29.
    AddRowsUpTo(std::min(RankWrapContent->Object().ChildCount() + added, RankCountPerPage->Value()));
    ranks.insert(ranks.end(), page.begin(), page.end());
    SetLowestIndex(RankWrapContent->MinIndex - added);
    RankWrapContent->Wrap();
}

void TournamentPopup::SetLowestIndex(int realIndex) const {
    RankWrapContent->MinIndex = realIndex;
    RankWrapContent->MaxIndex = 0;
    RankWrapContent->SetEnabled(true);
}

void TournamentPopup::RemoveRows() const {
    for (const Ref<SceneObject>& row : RankWrapContent->Object().Children()) {
        // It lasts to the end of the frame, and the list must not count it meanwhile.
        row->SetActive(false);
        row->SetParent(Object(), Keep::LocalPlace);
        row->Destroy();
    }
}

// Only tops up: with `count` rows or more in place it does nothing. New rows start blank and
// inactive.
void TournamentPopup::AddRowsUpTo(int count) const {
    while (RankWrapContent->Object().ChildCount() < count) {
        SceneObject& row = RankItemTemplate.Instantiate(RankWrapContent->Object());
        row.Get<TournamentUserRankView>()->Set(0, "", 0, "");
        row.SetActive(false);
    }
}

void TournamentPopup::FillRow(SceneObject& row, int wrapIndex, int realIndex) const {
    Log::Debug("RankItem name{}: wrapIndex:{}, realIndex:{}, page:{}", row.Name(), wrapIndex, realIndex,
               std::abs(realIndex / RankCountPerPage->Value()) + 1);
    row.SetName(std::to_string(wrapIndex));
    const TournamentUserRankView& view = *row.Get<TournamentUserRankView>();
    if (Holds(realIndex)) {
        const TournamentChallenge& challenge = GetItem(realIndex);
        // Rank is counted from 1 while indices fall from 0, so real index -4 shows rank 5.
        view.Set(1 - realIndex, challenge.UserId.value_or(""), challenge.Score, "2000");
    } else {
        view.Disable();
    }
    if (realIndex == RankWrapContent->MinIndex) {
        Log::Debug("TournamentPopup::IsLastItem: {}", realIndex);
        // With 20 challenges loaded and 20 per page, the lowest row is -19 and a page further down
        // would be -39, which is not held, so the next page is requested. The last loaded
        // challenge goes along as the place to continue from.
        if (!HasNextPageItem(realIndex)) {
            Log::Debug("TournamentPopup::RequestNextRank: ");
            RequestNextPageEvent->Raise(GetLastItem());
        }
    }
}

} // namespace palq
