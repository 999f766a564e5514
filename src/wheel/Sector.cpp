/*
 * Holds a sector's prize and shows it on the text and sprite beneath it. Each setter stores its
 * value and refreshes the display, and `OnStart` refreshes all three for values set earlier. They
 * share one icon, so the last refresh that finds a picture wins: at the start, a power item over a
 * booster, and a booster over gold.
 */
#include "wheel/Sector.hpp"

#include "engine/core/Strings.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "wheel/WheelController.hpp"

namespace palq::wheel {

void Sector::SetGold(int amount) {
    gold = std::max(0, amount);
    RefreshGold();
}

void Sector::SetBoostItem(BoostItemType kind) {
    boostItem = kind;
    RefreshBoostItemImage();
}

void Sector::SetPowerItem(PowerItemType kind) {
    powerItem = kind;
    RefreshPowerItemImage();
}

void Sector::RefreshGold() {
    if (gold == 0) {
        return;
    }
    // `SetGold` may come before `OnStart` has looked up the label.
    if (!Text) {
        Text = Object().GetInChildren<TextRenderer>(IncludeInactive::Yes);
    }
    if (Text) {
        Text->Text = GroupThousands(gold, " ");
        // The coin depends on the label: without a text, gold leaves the icon alone.
        ShowIcon("Coin");
    }
}

void Sector::RefreshBoostItemImage() const {
    if (boostItem != BoostItemType::None) {
        ShowIcon(ToString(boostItem));
    }
}

void Sector::RefreshPowerItemImage() const {
    if (powerItem != PowerItemType::None) {
        ShowIcon(ToString(powerItem));
    }
}

void Sector::PlayHit(Vec3 position) {
    // Under the wheel, an effect is drawn by the wheel's camera and at its size.
    const Ref<WheelController> wheel = Object().GetInParents<WheelController>();
    for (const Template& effect : hitTemplates) {
        if (effect) {
            SceneObject& made = effect.Instantiate(wheel ? wheel->Object() : Object());
            made.SetPosition(position);
            made.Destroy(destroyTime);
        }
    }
    // Raised after the effects are made, and also when there are none.
    HitEvent();
}

void Sector::OnStart() {
    Text = Object().GetInChildren<TextRenderer>(IncludeInactive::Yes);
    RefreshGold();
    RefreshBoostItemImage();
    RefreshPowerItemImage();
}

void Sector::ShowIcon(std::string_view name) const {
    const Ref<SpriteRenderer> icon = Object().GetInChildren<SpriteRenderer>(IncludeInactive::Yes);
    if (!icon || !Sprites) {
        return;
    }
    const std::vector<LuckWheelSprite>& entries = *Sprites->Value();
    // The name has to match exactly; without a match, the icon keeps its picture and scale.
    if (const auto entry = std::ranges::find(entries, name, &LuckWheelSprite::Name); entry != entries.end()) {
        icon->Sprite = entry->Sprite;
        icon->Object().SetLocalScale(entry->Scale);
    }
}

} // namespace palq::wheel
