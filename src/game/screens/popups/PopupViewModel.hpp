#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "game/screens/popups/PopupSlot.hpp"

namespace palq {

class DevelopmentSetting;
class GameEvent;
class GameSettings;
class IntegerEvent;
class StringVariable;

PALQ_ENUM(PopupState, Show, Open, Close);
/// A parent opens after 0.2 s, a child in the next frame.
PALQ_ENUM(PopUpType, Parents, Child);

/// Opens and closes every popup of the game, on a stack over a dimmer. It also decides when the ad-free offer and an
/// automatic interstitial are due.
class PopupViewModel : public Component {
public:
    /// The manager of the loaded scenes, or a new one without popups when they have none.
    static PopupViewModel& INSTANCE();

    // Set by the scene.
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> ClosePopupCommand;
    Ref<palq::GameSettings> GameSettings;
    Ref<StringVariable> State;
    Ref<palq::DevelopmentSetting> DevelopmentSetting;
    Ref<IntegerEvent> OnOpenPopupEvent;
    /// Carries `popup_index`, which is the slot last asked for and not always the one that closed.
    Ref<IntegerEvent> OnClosePopupEvent;
    Ref<IntegerEvent> OnStartPopupEvent;
    /// The dimmer. It and each popup carry a panel.
    Ref<SceneObject> popup_bg;
    /// By slot.
    std::vector<Ref<SceneObject>> popup_list;

    /// The open slots, the frontmost last.
    std::vector<int> popup_stack;
    /// The slot that the next PushView opens.
    int popup_index = 0;
    /// The coin shop is open.
    bool shoppopchk = false;
    bool IsAdsFreeAlarmCondition = false;
    int AutoImpressionAdsClosedCount = 0;

    /// The component of a slot's popup; empty when it has no such component.
    template <class T>
    Ref<T> Popup(int slot) const {
        return popup_list.at(slot)->Get<T>();
    }

    /// Does nothing when that slot was the last to be pushed and nothing has been popped since, nor while it is open.
    void PushView();
    /// Sets `popup_index` and pushes.
    void Open(int slot);
    void PopView();
    bool IsDisplayingPopup() const { return !popup_stack.empty(); }

    bool AdsFreeAlarmSetting();
    bool IsForceAdsFreeAlarm() const;
    bool IsAutoImpressionAdsShow() const;
    /// Shows an interstitial if one is due. Called when the player leaves a match.
    void ShowAds();

private:
    static constexpr int kNoSlot = -1;
    static inline Ref<PopupViewModel> instance;

    void OnCreate() override;
    void ResetPopups();
    Routine ProcessPopup(int slot);
    void PlaceDimmerUnder(int slot);
    void RefreshUncovered(int slot);

    PopUpType m_popuptype = PopUpType::Parents;
    int beforeIndex = 0;
    /// Beside `popup_stack`, the number of the push that made each entry, so that an entry popped while its popup
    /// waits to open is not opened after all.
    std::vector<int> pushNumbers;
    int pushCount = 0;
};

} // namespace palq
