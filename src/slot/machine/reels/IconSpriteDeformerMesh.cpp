/*
 * Replaces a tile's sprite renderer with a grid mesh and reshapes it every frame by its distance
 * from the reel's middle. CreateMesh must succeed before bending starts, which canUpdate records.
 * The member vertices hold the flat grid and the renderer's mesh holds the bent one, so each bend
 * starts from the flat shape and none adds to the last.
 */
#include "slot/machine/reels/IconSpriteDeformerMesh.hpp"

#include "slot/machine/reels/SlotGroupBehavior.hpp"

namespace palq::slot {
namespace {

constexpr float kNarrowing = 0.2f;
constexpr float kFlattening = 0.3f;

} // namespace

void IconSpriteDeformerMesh::OnCreate() {
    if (const Ref<SlotGroupBehavior> reel = Object().GetInParents<SlotGroupBehavior>()) {
        cent = reel->Object();
    }
    // The centre is taken once in world space, from the reel if the tile has one above it,
    // otherwise from the tile itself.
    CreateMesh(cent ? cent->Position() : Object().Position());
}

void IconSpriteDeformerMesh::CreateMesh(Vec3 centerPosition) {
    canUpdate = false;
    wCenterPosition = centerPosition;
    const Ref<SpriteRenderer> sr = Object().Get<SpriteRenderer>();
    if (!sr || !sr->Sprite) {
        return;
    }
    t2d = sr->Sprite;
    // A renderer that was given a size shows every sprite at it, and so does the mesh.
    const Vec2 size = sr->Size == Vec2{} ? t2d.Size() / ppu : sr->Size;
    mWidth = size.x;
    mHeight = size.y;
    sortingOrder = sr->SortingOrder;
    sortingLayerID = sr->SortingLayer;
    tint = sr->Color;
    const palq::Masking masking = sr->Masking;
    // Everything needed from the sprite renderer has been copied by now, so the mesh renderer can
    // take its place.
    sr->Remove();

    Mesh mesh = GridOf(width);
    columns = width;
    vertices = mesh.vertices;
    mR = Object().Get<MeshRenderer>();
    if (!mR) {
        mR = Object().Add<MeshRenderer>();
    }
    mR->Mesh = std::move(mesh);
    mR->Sprite = t2d;
    mR->Blend = m;
    mR->Masking = masking;
    RefreshSort();
    canUpdate = true;
}

Mesh IconSpriteDeformerMesh::GridOf(int across) const {
    Mesh mesh;
    for (int y = 0; y <= height; ++y) {
        for (int x = 0; x <= across; ++x) {
            const Vec2 share(static_cast<float>(x) / static_cast<float>(across),
                             static_cast<float>(y) / static_cast<float>(height));
            mesh.vertices.push_back({{(share.x - 0.5f) * mWidth, (share.y - 0.5f) * mHeight, 0}, share, tint});
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < across; ++x) {
            // Each row has across + 1 vertices. With 10 cells across, the first cell of row 1 has
            // v = 11 and the triangles 11, 22, 23 and 11, 23, 12.
            const int v = y * (across + 1) + x;
            mesh.triangles.insert(mesh.triangles.end(), {v, v + across + 1, v + across + 2, v, v + across + 2, v + 1});
        }
    }
    return mesh;
}

void IconSpriteDeformerMesh::SetTexture(Sprite sprite, bool blurred) {
    t2d = sprite;
    if (!mR) {
        return;
    }
    mR->Sprite = sprite;
    // At least one column must remain, because GridOf divides by the count.
    const int wanted = blurred ? std::clamp(blurredWidth, 1, width) : width;
    if (canUpdate && wanted != columns) {
        columns = wanted;
        mR->Mesh = GridOf(columns);
        vertices = mR->Mesh.vertices;
        // The new grid is flat, so it is bent at once rather than on the next frame.
        UpdateVertexPerspectiveReel();
    }
}

void IconSpriteDeformerMesh::RefreshSort() {
    if (!mR) {
        mR = Object().Get<MeshRenderer>();
    }
    if (mR) {
        mR->SortingLayer = sortingLayerID;
        mR->SortingOrder = sortingOrder;
    }
}

void IconSpriteDeformerMesh::OnFrame() {
    Bend();
}

void IconSpriteDeformerMesh::UpdateVertexPerspectiveReel() {
    const Vec3 centerLocPos = LocalPosition(wCenterPosition);
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Vec3 v = vertices[index].position;
        // With effect 10, a vertex 5 units from the middle has k = 0.5 and keeps 0.9 of its x and
        // 0.85 of its y. From 10 units on, k stays 1.
        const float k = std::min(1.0f, std::abs(centerLocPos.y - v.y) / effect);
        mR->Mesh.vertices.at(index).position = {v.x * (1 - kNarrowing * k), v.y * (1 - kFlattening * k), v.z};
    }
}

} // namespace palq::slot
