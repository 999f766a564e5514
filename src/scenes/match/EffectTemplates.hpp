#pragma once

namespace palq {

class SceneObject;

/// Adds the effect facade, with all its templates, and the ability runner to a match scene.
void BuildAbilities(SceneObject& parent);

} // namespace palq
