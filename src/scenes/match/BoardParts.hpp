#pragma once

#include "engine/scene/Template.hpp"

namespace palq {

class BoolVariable;
class Border;

/// A cell, with the arrow that shows its drop direction.
Template CellTemplate();

/// The outline, under the field and behind its floor tiles. It is shown while `visibility` is true.
Border& BuildBorder(SceneObject& field, Ref<BoolVariable> visibility);

} // namespace palq
