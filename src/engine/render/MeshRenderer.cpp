/*
 * Merges indexed meshes and hands them to the draw list.
 */
#include "engine/render/MeshRenderer.hpp"

namespace palq {

void Mesh::Append(const Mesh& other) {
    for (const int index : other.triangles) {
        // With 4 vertices already here, index 2 becomes 6, so the new vertices must go in
        // afterwards.
        triangles.push_back(index + static_cast<int>(vertices.size()));
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void MeshRenderer::Emit(DrawList& list) {
    // Given no indices, `AddTriangles` would make triangles of the bare vertices.
    if (!Mesh.triangles.empty()) {
        list.AddTriangles(Sprite, Mesh.vertices, Mesh.triangles);
    }
}

} // namespace palq
