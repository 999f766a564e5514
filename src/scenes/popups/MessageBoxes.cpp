/*
 * Builds the screen for the message boxes: one view-model and a box for gold received. Nothing
 * here links the two directly; they meet in the variables and events of MessageBoxAssets, which
 * both take from PerRun. A press on a box first raises SetMessageView with that box's id and then
 * a command that carries no id, so the order of the two matters. The Back key takes the same path
 * as the box's own close button.
 */
#include "scenes/popups/MessageBoxes.hpp"

#include "game/core/settings/SettingsAssets.hpp"
#include "game/screens/boxes/MessageView.hpp"
#include "game/screens/boxes/MessageViewModel.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextOk = 10;
constexpr int kTextFree = 920005;

constexpr Vec2 kAnswerSize{220, 96};

// Hands the model the same references that AddMessageBox gives to its view, so both work on one
// set of variables. A field added to MessageBoxAssets reaches the model only if it is also passed
// on here.
MessageViewModel& AddModel(SceneObject& screen) {
    const auto& assets = PerRun<MessageBoxAssets>();
    auto& model = screen.Add<MessageViewModel>();
    model.Visibility = assets.Visibility;
    model.MessageText = assets.MessageText;
    model.TitleText = assets.TitleText;
    model.CountText = assets.CountText;
    model.ImageName = assets.ImageName;
    model.Location = assets.Location;
    model.Date = assets.Date;
    model.Confirm = assets.Confirm;
    model.Close = assets.Close;
    model.ActiveBonusAd = assets.ActiveBonusAd;
    model.AdRewarded = assets.AdRewarded;
    model.MessageViewId = assets.MessageViewId;
    model.Closed = assets.Closed;
    model.Confirmed = assets.Confirmed;
    model.Rewarded = assets.Rewarded;
    model.SetMessageViewCommand = assets.SetMessageView;
    model.DisplayMessageCommand = assets.DisplayMessage;
    model.DisplayMessageIdCommand = assets.DisplayMessageId;
    model.DisplayTitleCommand = assets.DisplayTitle;
    model.DisplayTitleIdCommand = assets.DisplayTitleId;
    model.DisplayVariableMessageCommand = assets.DisplayVariableMessage;
    model.SetImageCommand = assets.SetImage;
    model.SetVariableCountCommand = assets.SetVariableCount;
    model.SetDateCommand = assets.SetDate;
    model.SetBonusAdCommand = assets.SetBonusAd;
    model.SetRewardLocationCommand = assets.SetRewardLocation;
    model.SetConfirmCommand = assets.SetConfirm;
    model.SetCloseCommand = assets.SetClose;
    model.ConfirmCommand = assets.ConfirmCommand;
    model.CloseCommand = assets.CloseCommand;
    model.RewardCommand = assets.RewardCommand;
    return model;
}

/// Its buttons act on their own box, whichever was selected since it opened.
Callback<> Selecting(MessageView& view, Ref<GameEvent> command) {
    // The two events are held by value because the callback runs long after this function has
    // returned. The view is held by reference, so it must live as long as the buttons that use the
    // callback.
    const Ref<StringEvent> select = PerRun<MessageBoxAssets>().SetMessageView;
    return {&view, [&view, select, command] {
                // The selection must come first: with the two lines swapped, the command would be
                // raised while another box could still be the selected one.
                select->Raise(view.Id);
                command->Raise();
            }};
}

// The key becomes both the object's name and the id that Selecting raises, so each box needs a key
// of its own.
MessageView& AddMessageBox(SceneObject& screen, std::string key) {
    const auto& assets = PerRun<MessageBoxAssets>();
    SceneObject& object = screen.AddChild(key);
    // The object stays inactive until the last line, so that it is not activated with a view whose
    // fields are still unset.
    object.SetActive(false);
    auto& view = object.Add<MessageView>();
    view.Id = std::move(key);
    view.Visibility = assets.Visibility;
    view.TitleText = assets.TitleText;
    view.MessageText = assets.MessageText;
    view.ImageName = assets.ImageName;
    view.CountText = assets.CountText;
    view.Date = assets.Date;
    view.ActiveBonusAdButton = assets.ActiveBonusAd;
    view.GameSettings = PerRun<SettingsAssets>().Game;
    view.BannerWidth = PerRun<LobbyAssets>().BannerWidth;
    view.BannerHeight = PerRun<LobbyAssets>().BannerHeight;

    view.Root = AddGroup(object, "Root");
    const PopupFrame frame = AddPoppingPopup(*view.Root, {kPopupWidth, 600}, Selecting(view, assets.CloseCommand));
    view.TitleLabel = frame.title;
    view.ImageSprite = AddIcon(frame.body, "coins-3", {0, 110}, 170);
    view.CountLabel = AddLabel(frame.body, "", OnColor(Hue::Gold, 44), {0, 24}, {300, 56});
    view.MessageLabel = AddLabel(frame.body, "", OnCream(34), {0, -60}, {450, 110});
    view.DateLabel = AddLabel(frame.body, "", Caption(), {0, -124}, {450, 40});

    // Each cell is 12 larger than a button, 232 by 108 for 220 by 96, which leaves a gap of 12
    // between neighbours.
    view.ButtonGrid = AddGrid(frame.body, "Buttons", {0, -196}, kAnswerSize + 12.0f);
    const PillButton ok = AddPillButton(view.ButtonGrid->Object(), "Ok", Hue::Green, "", {},
                                        Selecting(view, assets.ConfirmCommand), kAnswerSize);
    Localized(ok.label, kTextOk);
    const PillButton ad = AddPillButton(view.ButtonGrid->Object(), "BonusAd", Hue::Orange, "", {},
                                        Selecting(view, assets.RewardCommand), kAnswerSize);
    ad.AddLeadingIcon("glyph-video");
    Localized(ad.label, kTextFree);
    // Until a screen offers the bonus.
    view.BonusAdButton = ad.button.Object();
    view.BonusAdButton->SetActive(false);
    object.SetActive(true);
    return view;
}

} // namespace

void BuildMessageBoxes(const GameScene& scene) {
    SceneObject& screen = scene.AddScreen("MessageBoxes", PanelDepth::kOverPopups);
    AddModel(screen);
    MessageView& gold = AddMessageBox(screen, MessageBoxAssets::kGoldReceived);

    const Callback<> closeGold = Selecting(gold, PerRun<MessageBoxAssets>().CloseCommand);
    // Asks the root and not the box's object, which AddMessageBox leaves active. The reference to
    // the view means that it must outlive this entry.
    scene.backKey.AddBox([&gold] { return gold.Root->IsActive(); }, closeGold);
}

} // namespace palq
