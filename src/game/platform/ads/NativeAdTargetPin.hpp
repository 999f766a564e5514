#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace palq {

/// Marks the object of a screen under which a native ad is shown.
class NativeAdTargetPin : public Component {
public:
    /// What a native ad's view fills, around the pin, in the units of the layout.
    static constexpr Vec2 kViewSize{520, 300};

    std::string PinName;

    /// Replaces `view` by a new one, which stays inactive and outlives scene loads until it is shown.
    static void RebuildView(Ref<SceneObject>& view, const Template& viewTemplate);
    /// Shows the view under the first pin that is on screen. Without one it is shown at the origin, and this is false.
    static bool ShowView(SceneObject& view);
};

} // namespace palq
