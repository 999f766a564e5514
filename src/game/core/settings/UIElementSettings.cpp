/*
 * Picks text styles by language and returns copies, so callers cannot alter the asset through
 * them.
 */
#include "game/core/settings/UIElementSettings.hpp"

#include <stdexcept>

#include "engine/core/Find.hpp"

namespace palq {

StyleSetting UIElementSettings::GetStyleSetting(Language language) const {
    const StyleSetting* style = FindFirst(StyleSettings, &StyleSetting::Language, language);
    if (!style) {
        throw std::out_of_range("Style is None.");
    }
    return *style;
}

ElementSetting UIElementSettings::GetElementSetting(Language language, StyleElement element) const {
    for (const StyleSetting& style : StyleSettings) {
        if (style.Language != language) {
            continue;
        }
        // The exact element is tried before Default. With only Default and Title listed, Button
        // yields Default. An entry holding either one ends the search, even if a later entry for
        // the same language has the exact element.
        for (const StyleElement sought : {element, StyleElement::Default}) {
            if (const ElementSetting* found = FindFirst(style.Elements, &ElementSetting::Element, sought)) {
                return *found;
            }
        }
    }
    return DefaultStyle;
}

} // namespace palq
