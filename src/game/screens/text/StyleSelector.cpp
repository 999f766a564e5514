/*
 * Restyles a label for the current language. OnCreate keeps the laid-out size, weight and
 * position, and FontSetting computes from these each time, so repeated calls do not scale or shift
 * the label further. ApplyEffects then adjusts outline, shadow and colours.
 */
#include "game/screens/text/StyleSelector.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"

namespace palq {
namespace {

void ApplyEffects(const ElementSetting& element, TextStyle& style) {
    constexpr float kEffectShare = 0.1f;
    // A tenth of the final size: 40 gives an effect of 4.
    const float reach = style.size * kEffectShare;

    if (element.IgnoreOutline) {
        style.outline = 0;
    }
    if (element.IgnoreShadow) {
        style.shadowOffset = {};
    }
    // Forcing one effect clears the other unless it is forced too, and overrides the ignore flags
    // above.
    if (element.ForceOutline || element.ForceShadow) {
        style.outline = element.ForceOutline ? reach : 0;
        style.shadowOffset = {0, element.ForceShadow ? -reach : 0};
        if (element.ForceEffectColor) {
            style.outlineColor = style.shadowColor = element.EffectColor;
        }
    }
    if (element.ForceTextGradation) {
        style.color = element.TextGradientColorTop;
        style.gradientBottom = element.TextGradientColorBottom;
    }
    // Moves an existing shadow but never creates one; a distance of (2, 3) becomes the offset (2,
    // -3).
    if (element.ForceShadowDistance && style.shadowOffset != Vec2{}) {
        style.shadowOffset = {element.ShadowDistance.x, -element.ShadowDistance.y};
    }
}

} // namespace

void StyleSelector::OnCreate() {
    if (const auto label = Object().Get<ui::Label>()) {
        defaultFontSize = label->Style.size;
        defaultFontStyle = label->Style.weight;
        defaultPosition = Vec2(Object().LocalPosition());
    }
}

void StyleSelector::FontSetting() {
    const auto label = Object().Get<ui::Label>();
    if (!label) {
        return;
    }
    const Language language = TableDatabaseSystem::Instance().currentLanguage;
    const float globalScale = UIElementSettings->GetStyleSetting(language).GlobalFontScale;
    const ElementSetting element = UIElementSettings->GetElementSetting(language, ElementType);

    TextStyle& style = label->Style;
    // A default of 30 with scales 1.1 and 0.9 gives 29.7, cut to 29.
    style.size = std::trunc(globalScale * (element.FontScale * defaultFontSize));
    // The engine knows a font by the code of the language that it is for.
    style.language = element.FontPath;
    style.weight = element.ForceBold ? FontWeight::ExtraBold : defaultFontStyle;
    // Comes after the size is set, because the effects are measured from it.
    ApplyEffects(element, style);
    Object().SetLocalPosition(Vec3(defaultPosition + element.AdjustPosition, Object().LocalPosition().z));
}

} // namespace palq
