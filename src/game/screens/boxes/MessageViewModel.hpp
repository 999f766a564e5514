#pragma once

#include "engine/scene/Component.hpp"
#include "messaging/Events.hpp"
#include "messaging/KeyValueVariables.hpp"

namespace palq {

/// Serves every message box of a scene. Each box has a key, and a command acts on the one that was selected last.
class MessageViewModel : public Component {
public:
    // By key.
    Ref<BoolKeyValueVariable> Visibility;
    Ref<StringKeyValueVariable> MessageText;
    Ref<StringKeyValueVariable> TitleText;
    Ref<StringKeyValueVariable> CountText;
    Ref<StringKeyValueVariable> ImageName;
    Ref<StringKeyValueVariable> Location;
    Ref<StringKeyValueVariable> Date;
    Ref<GameEventKeyValueVariable> Confirm;
    Ref<GameEventKeyValueVariable> Close;
    Ref<BoolKeyValueVariable> ActiveBonusAd;
    /// True from an ad's reward until it closes.
    Ref<BoolKeyValueVariable> AdRewarded;

    /// The selected key, which the three events carry.
    Ref<StringVariable> MessageViewId;
    Ref<StringVariableEvent> Closed;
    Ref<StringVariableEvent> Confirmed;
    Ref<StringVariableEvent> Rewarded;

    Ref<StringEvent> SetMessageViewCommand;
    // These five also show the box.
    Ref<StringEvent> DisplayMessageCommand;
    Ref<IntegerEvent> DisplayMessageIdCommand;
    Ref<StringEvent> DisplayTitleCommand;
    Ref<IntegerEvent> DisplayTitleIdCommand;
    Ref<StringVariableEvent> DisplayVariableMessageCommand;

    Ref<StringVariableEvent> SetImageCommand;
    Ref<StringVariableEvent> SetVariableCountCommand;
    Ref<StringVariableEvent> SetDateCommand;
    Ref<BoolVariableEvent> SetBonusAdCommand;
    Ref<StringEvent> SetRewardLocationCommand;
    Ref<GameEventVariableEvent> SetConfirmCommand;
    Ref<GameEventVariableEvent> SetCloseCommand;
    Ref<GameEvent> ConfirmCommand;
    Ref<GameEvent> CloseCommand;
    Ref<GameEvent> RewardCommand;

private:
    void OnCreate() override;
    void ListenForTexts();

    template <class Family>
    auto& Selected(const Ref<Family>& family) const {
        return *family->Find(MessageViewId->Value());
    }
    /// Has the command copy the value of the variable that it carries.
    template <class Command, class Family>
    void CopyOn(const Ref<Command>& command, const Ref<Family>& family);

    void Display(const Ref<StringKeyValueVariable>& texts, const std::string& text) const;
    void Dismiss(StringVariableEvent& outcome, const Ref<GameEventKeyValueVariable>& followUps) const;
    void ShowAd();
    void OnAdRewarded() const;
    void OnAdClosed() const;
};

} // namespace palq
