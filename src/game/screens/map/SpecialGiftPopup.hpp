#pragma once

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// Pays the gold of a box that was opened on the world map, as it opens.
class SpecialGiftPopup : public BasePopup {
public:
    Ref<ui::Label> gold_label;
    Ref<ui::Label> title;
    Ref<ui::Label> info;
    Ref<ui::Label> btn;

    void Init() override;
    void GiftGodeSetting() const;
    void BackButtonClick() override;
};

} // namespace palq
