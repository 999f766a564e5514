/*
 * Runs the matches of the world map, including what they cost and what they bring. BeginMatch
 * picks and loads the level, the player then toggles boosters, and CompleteBoost spends them and
 * lets the match begin. After a fail, ChooseContinue raises one of three commands, and all three
 * ways meet in Continue. At the end NewClearLevels tells whether the map has something new to
 * show, and it is emptied for the next match.
 */
#include "game/flow/WorldMatchViewModel.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/GameStateModel.hpp"
#include "game/flow/MatchPrices.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/hud/MatchFrameView.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/match/BuyBoostItemPopup.hpp"
#include "game/screens/match/GameContinuePopup.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {
namespace {

using AdType = AdSystem::AdType;

// An unknown name gives None and does not throw, so callers have to deal with None themselves.
BoostItemType BoostItemNamed(const std::string& name) {
    const auto types = EnumValues<BoostItemType>();
    const auto found = std::ranges::find(types, name, [](BoostItemType type) { return ToString(type); });
    return found == types.end() ? BoostItemType::None : *found;
}

// The index is the value of BoostItemType. BeginMatch reads and CompleteBoost writes under the
// same key, so changing its form would lose the boosters that players have saved.
std::string BoostItemKey(std::size_t index) {
    return fmt::format("MyBoostItem_{}", index);
}

Ref<GameContinuePopup> ContinuePopup() {
    return PopupViewModel::INSTANCE().Popup<GameContinuePopup>(PopupSlot::kContinue);
}

void CompleteOnMap(bool selectNextLevel) {
    const Ref<WorldMapViewModel> map = WorldMapViewModel::Instance();
    map->CompleteLevel(map->rewardstar, selectNextLevel);
}

} // namespace

void WorldMatchViewModel::OnCreate() {
    using Self = WorldMatchViewModel;
    MatchFlow::OnCreate();
    // Locked until BeginMatch knows the level and can decide.
    BoosItemLock->SetValue(true);
    BoostToggleCommand->RegisterListener({this, &Self::ToggleBoostItem});
    BuyBoostItemCommand->RegisterListener({this, &Self::OpenBoostItemShop});
    RestartCommand->RegisterListener({this, [this] { EndAndPlayOn(/*selectNextLevel=*/false); }});
    NextLevelCommand->RegisterListener({this, [this] { EndAndPlayOn(/*selectNextLevel=*/true); }});
    ContinueCommand->RegisterListener({this, &Self::ChooseContinue});
    ContinueFreeCommand->RegisterListener({this, &Self::Continue});
    ContinueAdCommand->RegisterListener({this, &Self::ContinueForAd});
    ContinueGoldCommand->RegisterListener({this, &Self::ContinueForGold});
}

void WorldMatchViewModel::BeginMatch(int level) {
    // A booster that is still landing belongs to the last board.
    StopAllRoutines();
    ClearBoostItems();
    for (std::size_t index = 0; index < BoostItemCounts.size(); ++index) {
        // The clearing above has set the counts to zero, so the owned numbers are read in again
        // from the preferences.
        BoostItemCounts[index]->SetValue(PlayerPrefsModel::GetInt(BoostItemKey(index)));
    }

    const LevelChoice choice = ChooseLevel(level);
    if (LoadLevel(choice)) {
        ScaleMoveLimit();
        BoosItemLock->SetValue(AreBoostItemsLocked(choice));
        // Registered before StartLevel, so that the state changes made while the match starts are
        // logged as well.
        MatchModel->ChangeStateEvent->RegisterListener({this, &WorldMatchViewModel::LogEvent});
        StartLevel(choice, /*dangerMode=*/true);
    }
}

// Level 0 stands for the player's current level. The result lies between 1 and the lower of the
// two limits: with limits of 400 and 320, level 350 becomes 320.
MatchFlow::LevelChoice WorldMatchViewModel::ChooseLevel(int level) const {
    const FeatureDevelopmentOption* featureTest = DevelopmentSetting->ActiveFeatureOption();
    const int wanted = level == 0 ? GameModel->GameData.CurrentLevel : level;
    const int last = std::min(GameSettings->UsableMaxLevel, GameModel->UsableMaxLevel);
    return {DevelopmentSetting->DefaultDataLocation(*ApplicationSettings),
            featureTest ? featureTest->TestDataSetName : GameSettings->DataSetName,
            std::max(1, std::min(wanted, last))};
}

void WorldMatchViewModel::ToggleBoostItem(const std::string& name) {
    const BoostItemType type = BoostItemNamed(name);
    // The scene sets the list, and it may hold fewer entries than there are booster types.
    if (type == BoostItemType::None || ToInt(type) >= std::ssize(BoostItemsSelected)) {
        return;
    }
    BoolVariable& selected = *BoostItemsSelected[ToInt(type)];
    selected.SetValue(!selected.Value());
    // The model is only told whether the booster is chosen. Nothing is spent until CompleteBoost,
    // so toggling back costs nothing.
    MatchModel->SetBoostItem(type, selected.Value() ? 1 : 0);
}

void WorldMatchViewModel::OpenBoostItemShop(const std::string& name) {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    popups.Popup<BuyBoostItemPopup>(PopupSlot::kBuyBoostItem)->ItemIndex = std::max(0, ToInt(BoostItemNamed(name)));
    popups.Open(PopupSlot::kBuyBoostItem);
}

// Takes one of each chosen booster from the record and saves the new number at once: 3 becomes 2,
// and 0 stays 0. The counts on the screen are then set from the record.
void WorldMatchViewModel::CompleteBoost() {
    std::vector<int>& owned = GameModel->GameData.MyBoostItemCounts;
    for (std::size_t index = 0; index < BoostItemsSelected.size(); ++index) {
        if (BoostItemsSelected[index]->Value()) {
            owned.at(index) = std::max(0, owned.at(index) - 1);
            PlayerPrefsModel::SetInt(BoostItemKey(index), owned[index]);
        }
    }
    for (std::size_t index = 0; index < owned.size(); ++index) {
        BoostItemCounts.at(index)->SetValue(owned[index]);
    }

    // Added before the base class moves the match on, so that boosters started by that step
    // already find their listener.
    MatchModel->BoostItemStartEvent.Add({this, &WorldMatchViewModel::StartBoostItem});
    MatchFlow::CompleteBoost();
    MatchFrameViewModel::Instance->StartUI_Animation(true);
}

void WorldMatchViewModel::StartBoostItem(std::string type, int boardIndex) {
    StartRoutine(ApplyBoostItem(std::move(type), boardIndex));
}

// MovePlus works at once and needs no cell. LineCandy and BombDrop first play their animation over
// the cell and then put a special piece there; other types do nothing here. The name is taken by
// value because the coroutine outlives the event that passed it.
Routine WorldMatchViewModel::ApplyBoostItem(std::string type, int boardIndex) {
    const BoostItemType booster = BoostItemNamed(type);
    if (booster == BoostItemType::MovePlus) {
        ++MatchModel->LevelData->limit_Move;
        MissionViewModel::Instance->MoveLimitInit();
    }
    if (booster != BoostItemType::LineCandy && booster != BoostItemType::BombDrop) {
        co_return;
    }

    const Ref<Board> cell = MatchModel->ListBoard.at(boardIndex);
    const Ref<SceneObject> landing = ObjectPoolSystem::Instance->GetObject(
        BoostItemAnimations.at(ToInt(booster)), MatchFrameViewModel::Instance->View->Object());
    // The board and the interface have different cameras, so the cell's position goes through
    // screen coordinates from one to the other. The depth is set to 0.
    const Vec2 onScreen = GameModel->MatchCamera->WorldToScreen(cell->Object().Position());
    landing->SetPosition(Vec3(Vec2(GameModel->UICamera->ScreenToWorld(onScreen)), 0));
    const Ref<Animator> animator = landing->Get<Animator>();
    co_await Until([animator] { return animator->CurrentState().normalizedTime >= 1; });

    constexpr std::array kLines{ItemType::Line_X, ItemType::Line_Y};
    const ItemType kind = booster == BoostItemType::LineCandy ? Random::Pick(kLines) : ItemType::Bomb;
    // The cell is looked at only after the wait, since its item may have changed in the meantime.
    // The new piece keeps the color of the item it replaces; an empty cell gets Rnd.
    cell->GenItem(kind, cell->m_Item ? cell->m_Item->m_Color : ColorType::Rnd);
    ObjectPoolSystem::Instance->Restore(*landing);
}

// The map is told in any case, but moves on to the next level only when one was newly cleared.
// NewClearLevels is therefore emptied after that call and not before.
void WorldMatchViewModel::EndMatch() {
    MatchFlow::EndMatch();
    CompleteOnMap(/*selectNextLevel=*/!GameModel->NewClearLevels.empty());
    GameModel->NewClearLevels.clear();
    if (!GameModel->AdFree->Value()) {
        AdSystem::Instance->Load(AdType::Native);
    }
}

void WorldMatchViewModel::EndAndPlayOn(bool selectNextLevel) {
    // This is ExitMatch and not EndMatch, which would report to the map a second time and load a
    // native ad.
    ExitMatch();
    // Without a new clear the map is left alone, for instance when a failed level is restarted.
    if (!GameModel->NewClearLevels.empty()) {
        CompleteOnMap(selectNextLevel);
    }
    GameModel->NewClearLevels.clear();
}

bool WorldMatchViewModel::IsContinueFree() const {
    // The limit itself is included: with 10, level 10 continues for free and level 11 does not.
    return GameSettings->GameContinueByAdsMaxLevel >= MatchModel->SelectLevel;
}

// Free comes before an ad, and an ad before gold. With a maximum of 2, the first two fails offer
// the ad and the third costs gold; gold is also the way out when no ad is ready. Raising the
// commands lets other listeners hear the choice too.
void WorldMatchViewModel::ChooseContinue() {
    if (IsContinueFree()) {
        ContinueFreeCommand->Raise();
    } else if (GameSettings->GameContinueByAdsMaxFailCount >= MatchModel->FailureCount &&
               AdSystem::Instance->IsReady(AdType::Reward)) {
        ContinueAdCommand->Raise();
    } else {
        ContinueGoldCommand->Raise();
    }
}

// The common end of all three ways to continue, so payment has to be settled before it is called.
// The match resumes first, and then the application's state follows.
void WorldMatchViewModel::Continue() {
    ResumeAfterFail();
    ContinuePopup()->Object().Get<BannerPopupController>()->MoveToBottom();
    GameStateModel->Fire(GameTriggers::ContinueMatch);
}

void WorldMatchViewModel::ContinueForAd() {
    // The match goes on from this callback and not from the button, so asking for the ad is not
    // enough to continue.
    const auto reward = [this] {
        SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
        Continue();
    };
    const Ref<GameContinuePopup> popup = ContinuePopup();
    if (!AdSystem::Instance->Show(AdType::Reward, "game_continue", {this, reward},
                                  {popup, &GameContinuePopup::Refresh})) {
        popup->OfferAgain();
    }
}

void WorldMatchViewModel::ContinueForGold() {
    // The price depends on the number of fails, and from the third on it stays the same. Having
    // exactly the price is enough: 0 gold left still continues, while less opens the shop and
    // takes nothing.
    const int goldLeft = GameModel->Gold->Value() - MatchPrices::Continue(MatchModel->FailureCount);
    if (goldLeft < 0) {
        ContinuePopup()->OpenShopPopup();
        return;
    }
    GameModel->SetGold(goldLeft);
    Continue();
}

} // namespace palq
