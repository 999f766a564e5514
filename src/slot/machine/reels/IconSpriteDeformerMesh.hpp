#pragma once

#include <vector>

#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace palq::slot {

/// Draws a tile through a grid mesh in place of its SpriteRenderer, narrowed and flattened the farther the tile is
/// from the middle of its reel, so that the reel looks curved. It goes on a tile template beside the renderer.
class IconSpriteDeformerMesh : public Component {
public:
    palq::Blend m = palq::Blend::Normal;
    /// How far from the reel's middle the shape is at its narrowest, in units.
    float effect = 10;
    /// Mesh cells across and down.
    int width = 10;
    int height = 3;
    /// Cells across while the picture is a blurred one. The bend changes with the height alone, so that the columns
    /// only refine how the picture lies across each row, which a smeared picture does not show; and each of their thin
    /// triangles costs more to paint than its pixels do.
    int blurredWidth = 2;
    float ppu = kWorldPixelsPerUnit;

    int SortingOrder() const { return sortingOrder; }
    int SortingLayerID() const { return sortingLayerID; }
    void SetSortingOrder(int order) {
        sortingOrder = order;
        RefreshSort();
    }

    /// Takes the picture of the sprite renderer, which it then removes.
    void CreateMesh(Vec3 centerPosition);
    void SetTexture(Sprite sprite, bool blurred = false);
    void RefreshSort();
    /// Bends the mesh to where the tile stands now, once it has a mesh.
    void Bend() {
        if (canUpdate) {
            UpdateVertexPerspectiveReel();
        }
    }
    void UpdateVertexPerspectiveReel();
    Vec3 LocalPosition(Vec3 worldPoint) const { return Object().WorldToLocal(worldPoint); }
    Vec3 LocalPosition(const SceneObject& other) const { return LocalPosition(other.Position()); }

private:
    void OnCreate() override;
    void OnFrame() override;
    Mesh GridOf(int columns) const;

    Ref<SceneObject> cent;
    Vec3 wCenterPosition{};
    float mWidth = 1;
    float mHeight = 1;
    palq::Color tint;
    int columns = 0;
    Sprite t2d;
    std::vector<Vertex> vertices;
    Ref<MeshRenderer> mR;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    bool canUpdate = false;
};

} // namespace palq::slot
