#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/Widget.hpp"

namespace palq {

/// Puts two widgets against the top and the bottom of the board's rows, to cover what lies beyond them.
class UIBlock : public Component {
public:
    Ref<ui::Widget> Top_spr;
    Ref<ui::Widget> Bottom_spr;

private:
    void OnEnable() override;
};

} // namespace palq
