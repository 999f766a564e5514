/*
 * Fills the reward box and keeps it in step with its variables. OnCreate puts in the first values
 * and subscribes to later changes, while the visibility listener is held only as long as the
 * component is enabled. When Visibility turns true, the old lines are removed, one line is added
 * for each reward item and a last one for the coins, and a routine lays them out once the frame
 * has ended.
 */
#include "game/screens/boxes/RewardView.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/text/Text.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"

namespace palq {

void RewardViewItem::SetBoostItem(std::string_view imageName, BoostItemType item, int count) const {
    // The names lie in the text table in the order of the enum, so the item's number is added to
    // the first index: number 2 gives text 200029. Renumbering the enum would shift the names.
    constexpr int kTextFirstBooster = 200027;
    SetItem(imageName, kTextFirstBooster + ToInt(item), count);
}

void RewardViewItem::SetPowerItem(std::string_view imageName, PowerItemType item, int count) const {
    constexpr int kTextFirstPowerItem = 48;
    SetItem(imageName, kTextFirstPowerItem + ToInt(item), count);
}

void RewardViewItem::SetItem(std::string_view imageName, int nameIndex, int count) const {
    Image->SetSpriteName(imageName);
    Name->Text = fmt::format("{0}  {1}", LocalizedText(nameIndex), LeftToRight(fmt::format("x{}", count)));
}

void RewardViewItem::SetCoin(std::string_view imageName, int value) const {
    constexpr int kTextCoins = 201006;
    SetItem(imageName, kTextCoins, value);
}

void RewardView::OnCreate() {
    Root->SetActive(Visibility->Value());
    TitleLabel->Text = TitleText->Value();
    UpdateButtons();
    TitleText->PropertyChanged.Add({this, [this] { TitleLabel->Text = TitleText->Value(); }});
    MessageText->PropertyChanged.Add({this, [this] { MessageLabel->Text = MessageText->Value(); }});
    EnableAd->PropertyChanged.Add({this, &RewardView::UpdateButtons});
    Rewarded->PropertyChanged.Add({this, &RewardView::Splash});
}

void RewardView::OnEnable() {
    Visibility->PropertyChanged.Add({this, &RewardView::OnVisibilityChanged});
}

void RewardView::OnDisable() {
    if (Visibility) {
        Visibility->PropertyChanged.Remove({this, &RewardView::OnVisibilityChanged});
    }
}

// With Disable the ad button stays shown, the confirm button stays hidden, and the cover lies over
// the ad button while EnableAd is false. With Confirm exactly one of the two buttons shows.
void RewardView::UpdateButtons() const {
    const bool covers = RewardedAction == RewardViewRewardedAction::Disable;
    const bool showsAdButton = covers || EnableAd->Value();
    RewardButton->SetActive(showsAdButton);
    ConfirmButton->SetActive(!showsAdButton);
    if (covers) {
        RewardButtonCover->SetActive(!EnableAd->Value());
    }
    ButtonGrid->Reposition();
}

void RewardView::Splash() const {
    if (Rewarded->Value()) {
        SplashCoinEffect->Object().SetActive(true);
        SplashCoinEffect->Play();
    }
}

void RewardView::OnVisibilityChanged() {
    Root->SetActive(Visibility->Value());
    if (Visibility->Value()) {
        // Clears what a splash from an earlier showing may have left running.
        SplashCoinEffect->Object().SetActive(false);
        SplashCoinEffect->Stop();
        ListReward();
        StartRoutine(LayOutLines());
    }
}

void RewardView::ListReward() const {
    for (const auto& line : ItemsGrid->Object().GetAllInChildren<RewardViewItem>(IncludeInactive::Yes)) {
        // It lasts until the frame's end, and must take no cell meanwhile.
        line->Object().SetActive(false);
        line->Object().Destroy();
    }
    for (const auto& item : RewardItems->Value()) {
        const RewardViewItem& line = AddLine();
        if (item->BoostItem != BoostItemType::None) {
            line.SetBoostItem(item->BoostItemImageName, item->BoostItem, item->Count);
        }
        // Not an alternative to the case above: an item with both kinds ends up showing the power
        // item, which is written second.
        if (item->PowerItem != PowerItemType::None) {
            line.SetPowerItem(item->PowerItemImageName, item->PowerItem, item->Count);
        }
    }
    AddLine().SetCoin(RewardGold->Value().ImageName, RewardGold->Value().Count);
}

RewardViewItem& RewardView::AddLine() const {
    SceneObject& line = ItemTemplate.Instantiate(ItemsGrid->Object());
    line.SetLocalPosition({});
    return *line.Get<RewardViewItem>();
}

Routine RewardView::LayOutLines() {
    // The lines that ListReward destroyed are gone after this, so the grid places just the new
    // ones.
    co_await EndOfFrame{};
    ItemsGrid->Object().SetActive(true);
    ItemsGrid->Reposition();
}

} // namespace palq
