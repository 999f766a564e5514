#pragma once

#include "engine/scene/Component.hpp"
#include "engine/text/TextStyle.hpp"
#include "game/core/settings/UIElementSettings.hpp"

namespace palq {

/// Gives the label on its object the current language's style, each time it is enabled.
class StyleSelector : public Component {
public:
    Ref<palq::UIElementSettings> UIElementSettings;
    StyleElement ElementType = StyleElement::Default;

    /// Size, weight and position start from the label as it was laid out. An effect, once forced, stays.
    void FontSetting();

private:
    void OnCreate() override;
    void OnEnable() override { FontSetting(); }

    float defaultFontSize = 0;
    FontWeight defaultFontStyle = FontWeight::Medium;
    Vec2 defaultPosition{};
};

} // namespace palq
