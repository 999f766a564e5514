#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

namespace ui {
class Widget;
} // namespace ui

/// A pooled banner that shows one of several texts for two seconds.
class AnimationText : public Component {
public:
    /// Set by the template, which may leave places empty.
    std::vector<Ref<ui::Widget>> text_spr;
    Ref<ui::Widget> sel_spr;

    void SetTextAni(int index);
    void Restore();
};

} // namespace palq
