/*
 * Translates commands from the game into the values that message boxes follow.
 * SetMessageViewCommand stores the key of the box in MessageViewId and should come first; the
 * other values are written through Selected. Confirming, closing and the rewarded ad report back
 * by raising events with that key.
 */
#include "game/screens/boxes/MessageViewModel.hpp"

#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/ads/AdSystem.hpp"

namespace palq {

// Source is the type that Find returns, named without calling it. The value is copied when the
// command is raised, so later changes to the source are not followed.
template <class Command, class Family>
void MessageViewModel::CopyOn(const Ref<Command>& command, const Ref<Family>& family) {
    using Source = decltype(family->Find(""));
    command->RegisterListener({this, [this, family](Source source) { Selected(family).SetValue(source->Value()); }});
}

void MessageViewModel::OnCreate() {
    SetMessageViewCommand->RegisterListener({this, [this](const std::string& key) { MessageViewId->SetValue(key); }});
    ListenForTexts();
    CopyOn(SetImageCommand, ImageName);
    CopyOn(SetVariableCountCommand, CountText);
    CopyOn(SetDateCommand, Date);
    CopyOn(SetBonusAdCommand, ActiveBonusAd);
    CopyOn(SetConfirmCommand, Confirm);
    CopyOn(SetCloseCommand, Close);
    SetRewardLocationCommand->RegisterListener(
        {this, [this](const std::string& location) { Selected(Location).SetValue(location); }});
    ConfirmCommand->RegisterListener({this, [this] { Dismiss(*Confirmed, Confirm); }});
    CloseCommand->RegisterListener({this, [this] { Dismiss(*Closed, Close); }});
    RewardCommand->RegisterListener({this, &MessageViewModel::ShowAd});
}

void MessageViewModel::ListenForTexts() {
    DisplayMessageCommand->RegisterListener({this, [this](const std::string& text) { Display(MessageText, text); }});
    DisplayMessageIdCommand->RegisterListener({this, [this](int id) { Display(MessageText, LocalizedText(id)); }});
    DisplayTitleCommand->RegisterListener({this, [this](const std::string& text) { Display(TitleText, text); }});
    DisplayTitleIdCommand->RegisterListener({this, [this](int id) { Display(TitleText, LocalizedText(id)); }});
    DisplayVariableMessageCommand->RegisterListener(
        {this, [this](Ref<StringVariable> text) { Display(MessageText, text->Value()); }});
}

void MessageViewModel::Display(const Ref<StringKeyValueVariable>& texts, const std::string& text) const {
    // The text goes in before the box is shown, so that it does not appear with the previous one.
    // A title alone also opens the box.
    Selected(texts).SetValue(text);
    Selected(Visibility).SetValue(true);
}

void MessageViewModel::Dismiss(StringVariableEvent& outcome, const Ref<GameEventKeyValueVariable>& followUps) const {
    // Hidden before the events, so that a listener that opens a box again does not have it closed
    // afterwards.
    Selected(Visibility).SetValue(false);
    outcome.Raise(MessageViewId);
    // Looked up after the outcome was raised, so a change made by its listeners counts. A null
    // follow-up is skipped.
    if (const Ref<GameEvent> followUp = Selected(followUps).Value()) {
        followUp->Raise();
    }
}

void MessageViewModel::ShowAd() {
    AdSystem::Instance->Show(AdSystem::AdType::Reward, Selected(Location).Value(),
                             {this, &MessageViewModel::OnAdRewarded}, {this, &MessageViewModel::OnAdClosed});
}

void MessageViewModel::OnAdRewarded() const {
    Selected(AdRewarded).SetValue(true);
    // Withdraws the offer, as OnAdClosed does, until ActiveBonusAd is set again.
    Selected(ActiveBonusAd).SetValue(false);
    Rewarded->Raise(MessageViewId);
}

void MessageViewModel::OnAdClosed() const {
    Selected(AdRewarded).SetValue(false);
    Selected(ActiveBonusAd).SetValue(false);
}

} // namespace palq
