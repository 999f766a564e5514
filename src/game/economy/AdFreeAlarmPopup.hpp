#pragma once

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// Offers the end of the ads to a player who has seen a few.
class AdFreeAlarmPopup : public BasePopup {
public:
    Ref<ui::Label> Ad_Free_info;
    Ref<ui::Label> btn_label;

    void Init() override;
    void okbtnclick() const;
    void EXitClick() const;
    void BackButtonClick() override { EXitClick(); }
    /// The purchase has been granted, from here or from anywhere else.
    void CloseIfOpen() const;
};

} // namespace palq
