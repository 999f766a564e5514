/*
 * Shows on the sign the sprite of one kind from items, and hides the sign when none has a sprite.
 * The setter and the event listener both change the list and then call UpdateSprite, which works
 * the picture out again from the whole list.
 */
#include "game/match/layers/PanelSpawn.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "messaging/Events.hpp"

namespace palq {

void PanelSpawn::OnCreate() {
    RemoveItemEvent->RegisterListener({this, &PanelSpawn::RemoveItem});
}

void PanelSpawn::OnDestroy() {
    if (RemoveItemEvent) {
        RemoveItemEvent->UnregisterListener({this, &PanelSpawn::RemoveItem});
    }
}

void PanelSpawn::SetSpawnItems(std::vector<ItemType> list) {
    items = std::move(list);
    UpdateSprite();
}

void PanelSpawn::RemoveItem(const std::string& name) {
    // The event carries a name, so it is compared with the text of each kind; duplicates go
    // together.
    std::erase_if(items, [&](ItemType kind) { return ToString(kind) == name; });
    UpdateSprite();
}

void PanelSpawn::UpdateSprite() {
    bool hasSprite = false;
    for (const ItemType kind : items) {
        for (const SpawnItemSprite& row : SpawnItemSprites) {
            if (row.Type == kind) {
                SpawnItem->Sprite = row.Sprite;
                // The search goes on after a match, so that a later kind replaces an earlier one.
                hasSprite = true;
            }
        }
    }
    // The picture stays upright on a sign that hangs under the board.
    SpawnItem->Object().SetEulerAngles({});
    // The listener stays registered while the sign is hidden, until OnDestroy.
    Object().SetActive(hasSprite);
}

void PanelSpawn::PlaySpawnAnimation() {
    constexpr Vec3 kFullTurn{0, 0, 360};
    constexpr float kSpinSeconds = 0.2f;
    Tween::LocalRotateBy(Rotator, kFullTurn, kSpinSeconds).Ease(Ease::Linear);
}

} // namespace palq
