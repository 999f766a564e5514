/*
 * Holds the variables and events through which screens, the view-model and the boxes talk to each
 * other, and declares the function that builds the boxes. Each member creates its own asset by
 * default initialisation, so an instance is complete as soon as it is constructed. The builders
 * reach it through PerRun, and parties that use different instances would not hold the same
 * references.
 */
#pragma once

#include "messaging/Events.hpp"
#include "messaging/KeyValueVariables.hpp"

namespace palq {

struct GameScene;

/// The message boxes, which lie over the popups. A screen selects a box by its key and then fills and shows it.
struct MessageBoxAssets {
    /// A message that tells of gold that was just paid.
    static constexpr const char* kGoldReceived = "GoldReceived";

    // The state of the boxes, of types that keep values by key, so that several boxes can share
    // one variable. The view-model and each view are given the same references.
    Ref<BoolKeyValueVariable> Visibility = MakeVariable<BoolKeyValueVariable>("MessageBox.Visibility");
    Ref<StringKeyValueVariable> MessageText = MakeVariable<StringKeyValueVariable>("MessageBox.MessageText");
    Ref<StringKeyValueVariable> TitleText = MakeVariable<StringKeyValueVariable>("MessageBox.TitleText");
    Ref<StringKeyValueVariable> CountText = MakeVariable<StringKeyValueVariable>("MessageBox.CountText");
    Ref<StringKeyValueVariable> ImageName = MakeVariable<StringKeyValueVariable>("MessageBox.ImageName");
    // Goes to the view-model alone; the views are not given a location.
    Ref<StringKeyValueVariable> Location = MakeVariable<StringKeyValueVariable>("MessageBox.Location");
    Ref<StringKeyValueVariable> Date = MakeVariable<StringKeyValueVariable>("MessageBox.Date");
    // The values of this variable and the next are themselves events. They too go to the
    // view-model and not to the views.
    Ref<GameEventKeyValueVariable> Confirm = MakeVariable<GameEventKeyValueVariable>("MessageBox.Confirm");
    Ref<GameEventKeyValueVariable> Close = MakeVariable<GameEventKeyValueVariable>("MessageBox.Close");
    Ref<BoolKeyValueVariable> ActiveBonusAd = MakeVariable<BoolKeyValueVariable>("MessageBox.ActiveBonusAd");
    Ref<BoolKeyValueVariable> AdRewarded = MakeVariable<BoolKeyValueVariable>("MessageBox.AdRewarded");

    // A plain variable without keys: there is one selected box at a time, and the commands below
    // that name no box depend on it.
    Ref<StringVariable> MessageViewId = MakeVariable<StringVariable>("MessageBox.Id");
    Ref<StringVariableEvent> Closed = Asset::Create<StringVariableEvent>("MessageBox.Closed");
    Ref<StringVariableEvent> Confirmed = Asset::Create<StringVariableEvent>("MessageBox.Confirmed");
    Ref<StringVariableEvent> Rewarded = Asset::Create<StringVariableEvent>("MessageBox.Rewarded");

    // Raised with a box's key before any command that carries none. The boxes' own buttons do the
    // same on each press.
    Ref<StringEvent> SetMessageView = Asset::Create<StringEvent>("MessageBox.SetMessageView");
    Ref<StringEvent> DisplayMessage = Asset::Create<StringEvent>("MessageBox.DisplayMessage");
    Ref<IntegerEvent> DisplayMessageId = Asset::Create<IntegerEvent>("MessageBox.DisplayMessageId");
    Ref<StringEvent> DisplayTitle = Asset::Create<StringEvent>("MessageBox.DisplayTitle");
    Ref<IntegerEvent> DisplayTitleId = Asset::Create<IntegerEvent>("MessageBox.DisplayTitleId");
    // The asset's name is shorter than the member's, so a search for one does not find the other.
    Ref<StringVariableEvent> DisplayVariableMessage = Asset::Create<StringVariableEvent>("MessageBox.DisplayVariable");
    Ref<StringVariableEvent> SetImage = Asset::Create<StringVariableEvent>("MessageBox.SetImage");
    Ref<StringVariableEvent> SetVariableCount = Asset::Create<StringVariableEvent>("MessageBox.SetVariableCount");
    Ref<StringVariableEvent> SetDate = Asset::Create<StringVariableEvent>("MessageBox.SetDate");
    Ref<BoolVariableEvent> SetBonusAd = Asset::Create<BoolVariableEvent>("MessageBox.SetBonusAd");
    Ref<StringEvent> SetRewardLocation = Asset::Create<StringEvent>("MessageBox.SetRewardLocation");
    Ref<GameEventVariableEvent> SetConfirm = Asset::Create<GameEventVariableEvent>("MessageBox.SetConfirm");
    Ref<GameEventVariableEvent> SetClose = Asset::Create<GameEventVariableEvent>("MessageBox.SetClose");
    // This event and the next two carry no payload. Raise SetMessageView first, or they apply to
    // whichever box was selected last.
    Ref<GameEvent> ConfirmCommand = Asset::Create<GameEvent>("MessageBox.ConfirmCommand");
    Ref<GameEvent> CloseCommand = Asset::Create<GameEvent>("MessageBox.CloseCommand");
    Ref<GameEvent> RewardCommand = Asset::Create<GameEvent>("MessageBox.RewardCommand");
};

/// The message boxes' view-model and boxes.
void BuildMessageBoxes(const GameScene& scene);

} // namespace palq
