#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Template.hpp"
#include "engine/text/TextRenderer.hpp"
#include "wheel/ItemKinds.hpp"
#include "wheel/LuckyWheelSectorSprites.hpp"

namespace palq::wheel {

/// One prize on a wheel's disc: gold or an item. The first sprite under it is its icon.
class Sector : public Component {
public:
    Ref<LuckyWheelSectorSprites> Sprites;
    /// The first text under it, once it has started or been given gold.
    Ref<TextRenderer> Text;
    bool BigWin = false;

    /// Effects that a hit makes under the wheel, and how long they stay.
    std::vector<Template> hitTemplates;
    float destroyTime = 3;
    AudioClip hitSound;
    /// When the pointer has settled on it, ahead of the wheel's result.
    CallbackList<> HitEvent;

    /// No gold and no item leave the label and the icon as they are.
    int Gold() const { return gold; }
    void SetGold(int amount);
    BoostItemType BoostItem() const { return boostItem; }
    void SetBoostItem(BoostItemType kind);
    PowerItemType PowerItem() const { return powerItem; }
    void SetPowerItem(PowerItemType kind);

    void RefreshGold();
    void RefreshBoostItemImage() const;
    void RefreshPowerItemImage() const;

    void PlayHit(Vec3 position);

private:
    void OnStart() override;
    void ShowIcon(std::string_view name) const;

    int gold = 0;
    BoostItemType boostItem = BoostItemType::None;
    PowerItemType powerItem = PowerItemType::None;
};

} // namespace palq::wheel
