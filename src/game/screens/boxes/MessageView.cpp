/*
 * Keeps one message box in step with the variables stored under its Id. OnCreate sets the starting
 * state and subscribes through Follow; from then on each change of a variable updates its label,
 * image, button or the whole box. Optional widgets that are absent are not subscribed at all.
 */
#include "game/screens/boxes/MessageView.hpp"

#include "game/core/settings/GameSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/layout/AdsHeightController.hpp"

namespace palq {

// Calls the response on later changes only, not with the present value, which is why OnCreate sets
// starting states itself.
template <class Family, class Response>
void MessageView::Follow(const Ref<Family>& family, Response response) {
    const auto variable = family->Find(Id);
    variable->PropertyChanged.Add({this, [variable, response] { response(variable->Value()); }});
}

void MessageView::OnCreate() {
    constexpr int kTextNotice = 190;
    Root->SetActive(Visibility->Find(Id)->Value());
    Follow(Visibility, [this](bool visible) { Show(visible); });
    Follow(MessageText, [this](const std::string& text) { MessageLabel->Text = text; });
    FollowOptionalText(CountText, CountLabel);
    FollowOptionalText(Date, DateLabel);
    if (TitleLabel) {
        TitleLabel->Text = LocalizedText(kTextNotice);
        Follow(TitleText, [this](const std::string& text) { TitleLabel->Text = text; });
    }
    if (ImageSprite) {
        ImageSprite->Object().SetActive(false);
        Follow(ImageName, [this](const std::string& name) {
            ImageSprite->Object().SetActive(!name.empty());
            ImageSprite->SetSpriteName(name);
        });
    }
    if (BonusAdButton) {
        Follow(ActiveBonusAdButton, [this](bool offered) {
            BonusAdButton->SetActive(offered);
            // Laid out again because showing or hiding the button changes what the grid holds.
            ButtonGrid->Reposition();
        });
    }
}

void MessageView::FollowOptionalText(const Ref<StringKeyValueVariable>& texts, Ref<ui::Label> label) {
    if (label) {
        label->SetEnabled(false);
        Follow(texts, [label](const std::string& text) {
            label->Text = text;
            // An empty text hides the label again.
            label->SetEnabled(!text.empty());
        });
    }
}

void MessageView::Show(bool visible) const {
    Root->SetActive(visible);
    for (const auto& adjuster : Root->GetAllInChildren<AdsHeightController>()) {
        const BannerAdOptions& banner = GameSettings->BannerAdOptionsInLobby;
        // Room is made only for a banner that is on screen, enabled for the lobby, not an overlay,
        // and not removed by an ad-free purchase.
        if (AdSystem::Instance->IsShowing(AdSystem::AdType::Banner) && banner.Use && !banner.Overlay &&
            !GameModel::Instance->GameData.IsAdsFree) {
            adjuster->Resize(BannerWidth->Value(), BannerHeight->Value());
        } else {
            adjuster->Reset();
        }
    }
}

} // namespace palq
