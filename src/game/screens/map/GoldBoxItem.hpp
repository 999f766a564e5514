#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

namespace palq {

/// The closed gold box that stands beside a stage. The menus take no taps while it opens.
class GoldBoxItem : public Component {
public:
    static constexpr const char* kOpening = "BOX_OPEN";

    /// Takes its place once it is open.
    Ref<ui::Image> OpenGoldBox;

    void openAniSetting();
    /// The last event of the opening clip.
    void ChangeGoldBox();
    /// Puts it and the opened box at that place, and shows only the closed one.
    void StandAt(Vec3 localPosition, ui::Image& opened);
};

} // namespace palq
