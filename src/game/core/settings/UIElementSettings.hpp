#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"
#include "game/core/tables/Language.hpp"

namespace palq {

PALQ_ENUM(StyleElement, Default, Text, Title, Button, Link, Numeric, HighlightText, GlobalText, HighlightNumeric);

/// How one kind of text differs, in one language, from the way its label was laid out.
struct ElementSetting {
    StyleElement Element = StyleElement::Default;
    std::string FontPath;
    float FontScale = 0;
    bool IgnoreOutline = false;
    bool IgnoreShadow = false;
    bool ForceOutline = false;
    bool ForceShadow = false;
    bool ForceEffectColor = false;
    Color EffectColor = Color::Clear();
    bool ForceShadowDistance = false;
    Vec2 ShadowDistance{};
    bool ForceBold = false;
    Vec2 AdjustPosition{};
    bool ForceTextGradation = false;
    Color TextGradientColorTop = Color::Clear();
    Color TextGradientColorBottom = Color::Clear();

    PALQ_JSON_FIELDS(Element, FontPath, FontScale, IgnoreOutline, IgnoreShadow, ForceOutline, ForceShadow,
                     ForceEffectColor, EffectColor, ForceShadowDistance, ShadowDistance, ForceBold, AdjustPosition,
                     ForceTextGradation, TextGradientColorTop, TextGradientColorBottom)
};

struct StyleSetting {
    palq::Language Language = palq::Language::Ko;
    float GlobalFontScale = 0;
    std::vector<ElementSetting> Elements;

    PALQ_JSON_FIELDS(Language, GlobalFontScale, Elements)
};

/// The text styles of each language.
class UIElementSettings : public Asset {
public:
    /// Throws when the language has none.
    StyleSetting GetStyleSetting(Language language) const;
    /// The language's style for that element, else its Default element, else DefaultStyle.
    ElementSetting GetElementSetting(Language language, StyleElement element) const;

    std::string DeveloperDescription;
    std::vector<StyleSetting> StyleSettings;
    ElementSetting DefaultStyle;

    PALQ_JSON_FIELDS(DeveloperDescription, StyleSettings, DefaultStyle)
};

} // namespace palq
