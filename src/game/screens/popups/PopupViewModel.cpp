/*
 * Keeps the stack of open popups and the dimmer beneath the frontmost one. Open leads to PushView,
 * which filters repeats and starts ProcessPopup; that routine stacks the slot, waits, and then
 * shows and initialises the popup. PopView undoes the top entry and refreshes certain popups it
 * uncovers. The popup stack and the push numbers grow and shrink together, which lets a waiting
 * routine notice that its entry has gone. Separate methods decide from the game data when ad
 * offers and interstitials are due.
 */
#include "game/screens/popups/PopupViewModel.hpp"

#include <algorithm>
#include <array>

#include "engine/scene/Scenes.hpp"
#include "engine/ui/Panel.hpp"
#include "game/core/boot/PersistentObjects.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/popups/BasePopup.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kRestingDimmerDepth = 5;
constexpr float kParentDelaySeconds = 0.2f;

// A slot that is in neither of the first two lists opens as the popup before it did.
constexpr std::array kParentSlots{0, 1, 2, 9, 10, 11, 13, 16, 17, 18, 21, 26, 27, 32, 34, 35, 36, 38, 39, 45};
constexpr std::array kChildSlots{3, 4, 5, 6, 7, 8, 12, 14, 15, 19, 20, 22, 23, 24, 33};
// Popups here are shown without a call to Init, even if they implement IPopupContent.
constexpr std::array kSlotsWithoutInit{3, 8, 11, 12, 14, 23, 26, 27, 34, 36, 38, 39, 40, 41, 42, 43};

bool IsAmong(int slot, std::span<const int> slots) {
    return std::ranges::find(slots, slot) != slots.end();
}

// Looks a component up by an interface rather than by its own class. The first match wins, and a
// popup without one gives null, which callers must check.
template <class Interface>
Interface* Implementation(const SceneObject& popup) {
    for (const Ref<Component>& component : popup.GetAll<Component>()) {
        if (auto* found = dynamic_cast<Interface*>(component.Get())) {
            return found;
        }
    }
    return nullptr;
}

int CurrentLevel() {
    return GameModel::Instance->GameData.CurrentLevel;
}

} // namespace

// Tries the cached manager, then the loaded scenes, and only then creates one. The order matters:
// creating first would leave the scene's manager, with its popups, unused.
PopupViewModel& PopupViewModel::INSTANCE() {
    if (!instance) {
        instance = Scenes::Find<PopupViewModel>();
    }
    if (!instance) {
        SceneObject& object = SceneObject::Create("Popup_Manager");
        instance = object.Add<PopupViewModel>();
        PersistentObjects::Register(object);
    }
    return *instance;
}

void PopupViewModel::OnCreate() {
    // A manager created in code has no events assigned, so there is nothing to listen to.
    // ClosePopupCommand is expected to be set whenever StartCommand is.
    if (StartCommand) {
        StartCommand->RegisterListener({this, &PopupViewModel::ResetPopups});
        ClosePopupCommand->RegisterListener({this, &PopupViewModel::PopView});
    }
}

// Hides every popup, lets the views bind their properties, and forgets the stack. Emptying the
// push numbers also cancels an opening that is still waiting.
void PopupViewModel::ResetPopups() {
    for (const Ref<SceneObject>& popup : popup_list) {
        popup->SetActive(false);
        if (auto* view = Implementation<IPopupView>(*popup)) {
            view->PropertyBinding();
        }
    }
    beforeIndex = kNoSlot;
    popup_stack.clear();
    pushNumbers.clear();
    popup_bg->Get<ui::Panel>()->SetDepth(kRestingDimmerDepth);
    popup_bg->SetActive(false);
}

void PopupViewModel::Open(int slot) {
    popup_index = slot;
    PushView();
}

void PopupViewModel::PushView() {
    if (popup_index == beforeIndex) {
        return;
    }
    // A popup is one object: pushed twice, its first pop would hide it while the stack still counted it open.
    if (std::ranges::find(popup_stack, popup_index) != popup_stack.end()) {
        Log::Info("PopupViewModel::PushView: {} is open already", popup_index);
        return;
    }
    // Announces the request, not the visible popup: OnStartPopupEvent and the Open state follow
    // once ProcessPopup has shown it.
    State->SetValue(ToString(PopupState::Show));
    OnOpenPopupEvent->Raise(popup_index);
    beforeIndex = popup_index;
    if (IsAmong(popup_index, kParentSlots)) {
        m_popuptype = PopUpType::Parents;
    } else if (IsAmong(popup_index, kChildSlots)) {
        m_popuptype = PopUpType::Child;
    }
    StartRoutine(ProcessPopup(popup_index));
}

Routine PopupViewModel::ProcessPopup(int slot) {
    PlaceDimmerUnder(slot);
    // Stacked before the wait, so that a second push of the slot is refused and PopView can take
    // the entry back meanwhile.
    popup_stack.push_back(slot);
    // A number for each push, because the slot alone is ambiguous. If slot 5 is pushed as number
    // 7, popped, and pushed again as number 8 during the wait, routine 7 finds its number gone and
    // stops, while routine 8 opens the popup.
    const int push = ++pushCount;
    pushNumbers.push_back(push);
    popup_bg->SetActive(slot != PopupSlot::kUndimmed);

    // Touch is off during the wait. It is turned on again before the check below, so that a
    // cancelled opening doesn't leave the game without touch.
    GameModel::Instance->m_isTouch = false;
    co_await Seconds(m_popuptype == PopUpType::Parents ? kParentDelaySeconds : 0);
    GameModel::Instance->m_isTouch = true;
    if (std::ranges::find(pushNumbers, push) == pushNumbers.end()) {
        Log::Debug("PopupViewModel::ProcessPopup::index: {} was closed before it opened", slot);
        co_return;
    }

    // Activated before Init, so content is initialised on an active object.
    popup_list[slot]->SetActive(true);
    Log::Debug("PopupViewModel::ProcessPopup::index: {}, stacks: {}", slot, popup_stack.size());
    if (auto* content = Implementation<IPopupContent>(*popup_list[slot]);
        content && !IsAmong(slot, kSlotsWithoutInit)) {
        content->Init();
    }
    State->SetValue(ToString(PopupState::Open));
    OnStartPopupEvent->Raise(slot);
}

void PopupViewModel::PopView() {
    Log::Debug("PopupViewModel::PopView:: stacks: {}", popup_stack.size());
    // Forgetting the last push allows the slot just closed to be opened again.
    beforeIndex = kNoSlot;

    int popped = kNoSlot;
    // With an empty stack nothing is removed or hidden, but the Close state and the close event
    // still go out.
    if (!popup_stack.empty()) {
        popped = popup_stack.back();
        popup_stack.pop_back();
        if (!pushNumbers.empty()) {
            pushNumbers.pop_back();
        }
    }
    if (popup_stack.empty()) {
        popup_bg->SetActive(false);
    } else {
        PlaceDimmerUnder(popup_stack.back());
        // Runs after the pop, when back() is the popup now in front.
        RefreshUncovered(popup_stack.back());
    }

    if (popped == PopupSlot::kAdFreeOffer) {
        IsAdsFreeAlarmCondition = false;
    } else if (popped == PopupSlot::kShop) {
        shoppopchk = false;
    }
    State->SetValue(ToString(PopupState::Close));
    OnClosePopupEvent->Raise(popup_index);
    // Hidden last, so the popup is still active when the close event is raised.
    if (popped != kNoSlot) {
        popup_list[popped]->SetActive(false);
    }
}

// One step below the popup's panel: for a popup at depth 20 the dimmer goes to 19, over whatever
// lies lower. The slot's popup must have a panel.
void PopupViewModel::PlaceDimmerUnder(int slot) {
    popup_bg->Get<ui::Panel>()->SetDepth(Popup<ui::Panel>(slot)->Depth() - 1);
}

// Only a few popups are refreshed when uncovered. Options and continue refresh themselves; over
// the result screen the result buttons are refreshed instead, and only while gameresultchk is
// false. Any other slot leaves the content null.
void PopupViewModel::RefreshUncovered(int slot) {
    int refreshed = kNoSlot;
    if (slot == PopupSlot::kOptions || slot == PopupSlot::kContinue) {
        refreshed = slot;
    } else if (slot == PopupSlot::kOverResult && !GameModel::Instance->gameresultchk) {
        refreshed = PopupSlot::kResultButtons;
    }
    if (auto* content = refreshed == kNoSlot ? nullptr : Implementation<IPopupContent>(*popup_list[refreshed])) {
        content->OnUncovered();
    }
}

// Combines who may get the offer with when it is due. From the start level on, a player with ads
// sees it at a count of 3 or 5 full-screen ads, so 4 gives false, and after four offers it stops.
// The development option overrides all of this. The result is also stored, until the offer is
// popped.
bool PopupViewModel::AdsFreeAlarmSetting() {
    constexpr std::array kAdsShownBeforeOffer{3, 5};
    constexpr int kMostOffers = 4;
    const GameModel& game = *GameModel::Instance;
    const bool offered = !game.GameData.IsAdsFree && GameSettings->UseAdsFreeAlarm &&
                         CurrentLevel() >= GameSettings->AdsFreeAlarmStartLevel;
    const bool due = game.RaiseAdsFreeAlarm && IsAmong(game.FullScreenAdsDisplayCount, kAdsShownBeforeOffer) &&
                     game.GameData.AdsFreeAlarmDisplayCount < kMostOffers;
    IsAdsFreeAlarmCondition = (offered && due) || IsForceAdsFreeAlarm();
    return IsAdsFreeAlarmCondition;
}

bool PopupViewModel::IsForceAdsFreeAlarm() const {
    const BaseDevelopmentOption* option = DevelopmentSetting->ActiveOption();
    // No active option means nothing is forced.
    return option && option->ForceAdsFreeAlarm;
}

bool PopupViewModel::IsAutoImpressionAdsShow() const {
    const GameModel& game = *GameModel::Instance;
    return CurrentLevel() >= GameSettings->DynamicAutoImpressionAdsStartLevel && !game.GameData.IsAdsFree &&
           game.RaiseAutoImpressionAds;
}

void PopupViewModel::ShowAds() {
    if (!IsAutoImpressionAdsShow()) {
        return;
    }
    FirebaseManager::Instance().Log(FirebaseEventName::AutoImpressionAdsStart);
    GameModel& game = *GameModel::Instance;
    // Lowered before the ad is requested, so another call finds nothing due until the flag is
    // raised again.
    game.RaiseAutoImpressionAds = false;
    // Counts the request, whatever Show does with it. AdsFreeAlarmSetting compares this count with
    // its 3 and 5.
    ++game.FullScreenAdsDisplayCount;
    AdSystem::Instance->Show(AdSystem::AdType::Interstitial, "auto_impression_ads", {},
                             {&game, &GameModel::ResetAutoImpressionAdsTime});
}

} // namespace palq
