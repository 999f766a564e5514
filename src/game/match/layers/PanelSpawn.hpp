#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "game/core/level/ItemType.hpp"

namespace palq {

class SpriteRenderer;
class StringEvent;

struct SpawnItemSprite {
    ItemType Type = ItemType::None;
    palq::Sprite Sprite;
};

/// The sign at the head of a column that shows which special piece may drop in there.
class PanelSpawn : public Component {
public:
    // Set by the template.
    /// Raised with the name of a kind that will come no more.
    Ref<StringEvent> RemoveItemEvent;
    Ref<SceneObject> Rotator;
    Ref<SpriteRenderer> SpawnItem;
    std::vector<SpawnItemSprite> SpawnItemSprites;

    /// The last that has a sprite is the one shown.
    std::vector<ItemType> items;

    void SetSpawnItems(std::vector<ItemType> list);
    void RemoveItem(const std::string& name);
    void UpdateSprite();
    void PlaySpawnAnimation();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace palq
