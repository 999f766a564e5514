#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Template.hpp"

namespace palq::slot {

/// One symbol of a machine: its pictures, and whether a wild may stand in for it. Its id is its place in the
/// controller's list.
struct SlotIcon {
    SlotIcon() = default;
    SlotIcon(Sprite sprite, std::vector<Template> winBehaviors, bool wildSubstitute)
        : iconSprite(sprite), useWildSubstitute(wildSubstitute), privateWinBehaviors(std::move(winBehaviors)) {}

    Sprite iconSprite;
    bool useWildSubstitute = true;
    /// Shown while it moves fast; the sharp picture stands in when it is empty.
    Sprite iconBlur;
    /// Templates whose root holds a WinSymbolBehavior; they go ahead of the machine's own.
    std::vector<Template> privateWinBehaviors;

    /// The first whose tag holds `tag`; empty when none does.
    Template GetWinTemplate(std::string_view tag) const;

    std::string ToString() const { return iconSprite ? iconSprite.Name() : "no sprite"; }
};

/// The first of `templates` whose WinSymbolBehavior's tag holds `tag`.
Template FindWinTemplate(const std::vector<Template>& templates, std::string_view tag);

} // namespace palq::slot
