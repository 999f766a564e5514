#pragma once

#include <vector>

#include "engine/render/Renderer.hpp"

namespace palq {

struct Mesh {
    std::vector<Vertex> vertices;
    /// Three indices for each triangle.
    std::vector<int> triangles;

    /// Adds another mesh's triangles to this one's.
    void Append(const Mesh& other);
};

/// Shows a mesh in its object's space, covered with a repeating sprite or in plain colour.
class MeshRenderer : public Renderer {
public:
    palq::Mesh Mesh;
    palq::Sprite Sprite;

    void Emit(DrawList& list) override;
};

} // namespace palq
