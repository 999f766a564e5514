/*
 * Draws the star box from variables that are set elsewhere. OnCreate subscribes one drawing method
 * to each variable, and each method reads the current values again instead of keeping a copy. The
 * root is also drawn directly at creation, while the other parts are drawn through their
 * variables' changes.
 */
#include "game/screens/popups/StarBoxPopup.hpp"

#include <map>

#include "engine/scene/SceneObject.hpp"

namespace palq {
namespace {

std::string_view SpriteOf(std::string_view item) {
    // Keys and values view string literals, so a returned name stays valid after the call.
    static const std::map<std::string_view, std::string_view> kSprites{
        {"BombDrop", "T_UI_StarBox_BoostItem_01_S"}, {"LineCandy", "T_UI_StarBox_BoostItem_02_S"},
        {"MovePlus", "T_UI_StarBox_BoostItem_03_S"}, {"Hammer", "T_UI_StarBox_PowerItem_01_S"},
        {"Bomb", "T_UI_StarBox_PowerItem_02_S"},     {"Rainbow", "T_UI_StarBox_PowerItem_03_S"}};
    const auto found = kSprites.find(item);
    return found == kSprites.end() ? "" : found->second;
}

} // namespace

void StarBoxPopup::OnCreate() {
    ShowRoot();
    Visibility->PropertyChanged.Add({this, &StarBoxPopup::ShowRoot});
    AbleToComplete->PropertyChanged.Add({this, &StarBoxPopup::ShowBox});
    RewardItemNames->PropertyChanged.Add({this, &StarBoxPopup::ShowItems});
    RewardItemCounts->PropertyChanged.Add({this, &StarBoxPopup::ShowCounts});
    VisibleAd->PropertyChanged.Add({this, &StarBoxPopup::ShowButtons});
    // The gauge and its text depend on both numbers, so a change of either one redraws them.
    Star->PropertyChanged.Add({this, &StarBoxPopup::ShowStars});
    RequireStar->PropertyChanged.Add({this, &StarBoxPopup::ShowStars});
}

void StarBoxPopup::ShowRoot() const {
    Root->SetActive(Visibility->Value());
}

void StarBoxPopup::ShowBox() const {
    OpenObject->SetActive(AbleToComplete->Value());
    CloseObject->SetActive(!AbleToComplete->Value());
}

void StarBoxPopup::ShowButtons() const {
    RewardButtons->SetActive(VisibleAd->Value());
    ReceiveButtons->SetActive(!VisibleAd->Value());
}

void StarBoxPopup::ShowStars() const {
    const int stars = Star->Value();
    const int required = RequireStar->Value();
    // A box that needs no stars can be opened, and shows so.
    const float share = required > 0 ? std::min(static_cast<float>(stars) / static_cast<float>(required), 1.0f) : 1;
    // With the width of 339, 5 stars of 20 give a share of 0.25 and a bar of 84 (84.75 cut down).
    // At 25 of 20 the bar stops at 339, though the label still reads "25 / 20".
    StarGauge->Size.x = std::trunc(share * static_cast<float>(MaxWidthStarGauge));
    StarCountLabel->Text = fmt::format("{} / {}", stars, required);
}

void StarBoxPopup::ShowItems() const {
    const std::vector<std::string>& names = *RewardItemNames->Value();
    // The shorter list sets the bound, so names beyond the last slot are dropped.
    for (std::size_t i = 0; i < std::min(names.size(), RewardItemSprites.size()); ++i) {
        RewardItemSprites[i]->SetEnabled(true);
        RewardItemSprites[i]->SetSpriteName(SpriteOf(names[i]));
    }
}

void StarBoxPopup::ShowCounts() const {
    const std::vector<std::string>& counts = *RewardItemCounts->Value();
    for (std::size_t i = 0; i < std::min(counts.size(), RewardItemCountLabels.size()); ++i) {
        RewardItemCountLabels[i]->SetEnabled(true);
        // Counts arrive as text: "3" is shown as "x3", while "1" gets no multiplier.
        RewardItemCountLabels[i]->Text = counts[i] == "1" ? "" : "x" + counts[i];
    }
}

} // namespace palq
