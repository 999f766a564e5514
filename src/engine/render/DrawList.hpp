#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace palq {

class Polygon;
struct Picture;

struct Vertex {
    Vec3 position{};
    /// (0, 0) is the sprite's lower left corner and (1, 1) its upper right.
    Vec2 uv{};
    Color color;
};

enum class Blend { Normal, Additive };
enum class Masking {
    None,
    /// Shown only within the masks of its camera.
    InsideMasks,
    /// Hidden wherever a mask of its camera is nearer to the viewer than it is.
    BehindMasks
};

/// The triangles of one frame, in screen coordinates, gathered into as few draw calls as their overlaps allow. It
/// needs no window. In all that follows, an empty sprite stands for plain colour.
class DrawList {
public:
    /// Gives a vertex another colour, by its place in its object's space.
    using Recoloring = std::function<Color(Vec2 position, Color color)>;

    /// Turns what is added into screen coordinates and colours. A renderer finds it set up for its own object, and
    /// may change it freely.
    struct Pen {
        Mat4 localToWorld{1};
        Mat4 worldToScreen{1};
        Color tint;
        Blend blend = Blend::Normal;
        /// In screen coordinates.
        std::optional<Rect> clip;
        Masking masking = Masking::None;
        /// In screen coordinates.
        std::span<const Rect> masks;
        const Recoloring* recoloring = nullptr;
    };

    struct ScreenVertex {
        Vec2 position{};
        Vec2 uv{};
        /// Premultiplied; an additive colour has no alpha.
        std::array<std::uint8_t, 4> color{};

        bool operator==(const ScreenVertex&) const = default;
    };

    /// Consecutive triangles that show one picture.
    struct Run {
        const Picture* picture;
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t batch;

        bool operator==(const Run&) const = default;
    };

    /// One draw call: the runs whose pictures share a texture.
    struct Batch {
        int sheet;
        Rect bounds;

        bool operator==(const Batch&) const = default;
    };

    static constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
    /// The vertices of a run, and those that a painter gathers, go three to a triangle.
    static constexpr std::size_t kTriangle = 3;

    /// The bounds of the vertices' positions, each taken through `place` first.
    template <class Vertices, class Place>
    static Rect ScreenBounds(const Vertices& vertices, const Place& place) {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const auto& vertex : vertices) {
            const Vec2 at = place(vertex);
            bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
        }
        return bounds;
    }
    /// The bounds of the vertices' positions across and up, of screen vertices or of corners on the screen.
    template <class Vertices>
    static Rect ScreenBounds(const Vertices& vertices) {
        return ScreenBounds(vertices, [](const auto& vertex) { return Vec2(vertex.position); });
    }

    /// The corners of an upright quad, from its lower left. A `part` whose min exceeds its max mirrors the sprite.
    static std::array<Vertex, 4> CornersOf(const Rect& area, Color color = {}, const Rect& part = kWholeSprite);

    Pen& CurrentPen() { return pen; }
    /// From here on positions are in the world, not in the renderer's object.
    void UseWorldSpace() { pen.localToWorld = Mat4(1); }
    /// Narrows the clip to a rectangle of the world.
    void ClipTo(const Rect& worldArea);

    void AddQuad(Sprite sprite, const Rect& area, Color color = {}, const Rect& part = kWholeSprite);
    /// The corners go round the quad.
    void AddQuad(Sprite sprite, const std::array<Vertex, 4>& corners);
    void AddQuad(const Picture& picture, const std::array<Vertex, 4>& corners);
    /// Stretches the middle only; the edges shrink when there is no room for them.
    void AddSliced(Sprite sprite, const Rect& area, Color color = {}, float unitsPerPixel = 1);
    /// Repeats the sprite from the lower left corner.
    void AddTiled(Sprite sprite, const Rect& area, Color color = {}, float unitsPerPixel = 1);
    /// Three indices make a triangle; without indices, three vertices do. The sprite repeats beyond 0 to 1.
    void AddTriangles(Sprite sprite, std::span<const Vertex> corners, std::span<const int> indices = {});

    void Clear();
    int DrawCalls() const { return static_cast<int>(batches.size()); }
    std::span<const ScreenVertex> Vertices() const { return vertices; }
    std::span<const Run> Runs() const { return runs; }
    std::span<const Batch> Batches() const { return batches; }
    /// Equal lists give equal frames.
    bool operator==(const DrawList& other) const { return runs == other.runs && vertices == other.vertices; }
    /// A hash of each run, of its picture and the bytes of its vertices. They are made when first asked for after the
    /// list has changed, and kept with it.
    std::span<const std::uint64_t> RunHashes() const;
    /// The same of some of a run's vertices.
    static std::uint64_t HashOf(const Picture* picture, std::span<const ScreenVertex> corners);

private:
    Vertex ToScreen(const Vertex& corner) const;
    /// The same for many corners, with the pen's two matrices multiplied once.
    Vertex ToScreen(const Vertex& corner, const Mat4& localToScreen) const;
    void AddCorners(const Picture* picture, const std::array<Vertex, 4>& corners);
    void AddRepeating(const Picture* picture, const std::array<Vertex, 3>& onScreen);
    void AddOnScreen(const Picture* picture, std::span<const Vertex> onScreen);
    void AddMasked(const Picture* picture, Polygon polygon, Masking masking, std::span<const Rect> masks);
    void Append(const Picture* picture, std::span<const Vertex> onScreen, const Rect& bounds);
    std::size_t BatchFor(int sheet, const Rect& bounds);

    Pen pen;
    std::vector<ScreenVertex> vertices;
    std::vector<Run> runs;
    std::vector<Batch> batches;
    /// A mesh's corners on the screen; kept for its memory.
    std::vector<Vertex> meshOnScreen;
    /// What `RunHashes` made, and of how many vertices: until it is cleared, a list that changes gains vertices.
    mutable std::vector<std::uint64_t> runHashes;
    mutable std::size_t hashedVertices = 0;
};

} // namespace palq
