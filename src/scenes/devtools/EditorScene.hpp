#pragma once

#include "engine/scene/Template.hpp"

/// The level editor's screen: the palette on the left, the grid in the middle, files and summary on the right.
namespace palq {

class EditTileSystem;

void BuildEditorScene(SceneObject& root);

/// The buttons with every piece, layer, direction and mark, in rows from the parent's origin.
void BuildTilePalette(SceneObject& parent);
Template EditTileTemplate();

} // namespace palq
