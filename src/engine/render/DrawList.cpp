/*
 * Turns sprites, pictures and meshes into screen-space triangles that are already clipped, masked
 * and coloured, and groups them by sheet into batches. The Add calls take corners to the screen
 * with the transforms, tint and recoloring that the pen holds at that moment, so a later change to
 * the pen leaves earlier shapes as they were. Sprites that repeat are first cut into single tiles,
 * then a shape is dropped, passed on whole or cut to the clip and masks, and Append stores what
 * remains as runs of vertices. Each run keeps its picture and the index of its batch, and can be
 * hashed so that lists can be compared cheaply.
 */
#include "engine/render/DrawList.hpp"

#include "engine/render/ArtCatalog.hpp"
#include "engine/render/Polygon.hpp"

namespace palq {
namespace {

/// Rounds half to even as RoundToInt does, without a call into the maths library: adding 1.5 * 2^52 leaves no bits for
/// a fraction, so the sum is rounded in the current mode. What is not a number becomes 0.
std::uint8_t RoundedByte(double value) {
    constexpr double kNoFraction = 6755399441055744.0;
    constexpr double kHighest = 255;
    // The sum must really be rounded to a double here: floating-point options that let the
    // compiler reorder arithmetic would cancel the two steps and leave the fraction in. For
    // example 126.5 gives 126 and 127.5 gives 128.
    const double rounded = (value + kNoFraction) - kNoFraction;
    // The cap comes before the cast, because converting a double that does not fit the byte is
    // undefined.
    return rounded > 0 ? static_cast<std::uint8_t>(std::min(rounded, kHighest)) : 0;
}

// The multiplier is odd, so multiplying modulo 2^64 loses nothing, and the shifted exclusive-or
// can be undone too. The multiplication carries changes only upwards; the shift brings them back
// to the low bits.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
    constexpr int kShift = 29;
    hash = (hash ^ value) * kMultiplier;
    return hash ^ (hash >> kShift);
}

// Colour parts are scaled by alpha before rounding: (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0
// with an alpha byte of 128. Additive colours are scaled just the same but carry alpha 0, which in
// the usual premultiplied blend adds the colour without dimming what lies beneath.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float part) { return RoundedByte(Clamp01(part) * alpha * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

/// The four lines that part one axis of a nine-slice, in the area and in the sprite.
struct Cuts {
    Cuts(float from, float to, float lowEdge, float highEdge, float spriteSize, float unitsPerPixel)
        : part{0, lowEdge / spriteSize, 1 - highEdge / spriteSize, 1} {
        const float edges = lowEdge + highEdge;
        // Edges that do not fit are shrunk together. With edges of 8 and 8 at one unit per pixel
        // in an area 10 wide, the scale is 10 / 16 = 0.625, both inner cuts fall at 5 and the
        // middle band has no width. When both edges are 0 and the area has a width, the test
        // fails, so there is no division by zero.
        const float scale = edges * unitsPerPixel > to - from ? (to - from) / edges : unitsPerPixel;
        area = {from, from + lowEdge * scale, to - highEdge * scale, to};
    }

    std::array<float, 4> area{};
    std::array<float, 4> part;
};

} // namespace

std::array<Vertex, 4> DrawList::CornersOf(const Rect& area, Color color, const Rect& part) {
    return {{{{area.min.x, area.min.y, 0}, {part.min.x, part.min.y}, color},
             {{area.max.x, area.min.y, 0}, {part.max.x, part.min.y}, color},
             {{area.max.x, area.max.y, 0}, {part.max.x, part.max.y}, color},
             {{area.min.x, area.max.y, 0}, {part.min.x, part.max.y}, color}}};
}

// Clips only ever narrow, since each is intersected with the one before. The area is fixed in
// screen coordinates at once, so worldToScreen must already be set; localToWorld plays no part.
void DrawList::ClipTo(const Rect& worldArea) {
    const Vec2 a = pen.worldToScreen * Vec4(worldArea.min, 0, 1);
    const Vec2 b = pen.worldToScreen * Vec4(worldArea.max, 0, 1);
    // The transform may flip an axis, so the corners are sorted again. An empty area is caught
    // first, because sorting would turn one with swapped corners into a real rectangle.
    const Rect onScreen = worldArea.IsEmpty() ? Rect{} : Rect{glm::min(a, b), glm::max(a, b)};
    pen.clip = pen.clip ? pen.clip->Intersection(onScreen) : onScreen;
}

void DrawList::AddQuad(Sprite sprite, const Rect& area, Color color, const Rect& part) {
    const SpriteRecord* record = sprite.Record();
    // The hull outlines the sprite as a whole, so a quad that shows only a part of it, such as a
    // cell of a nine-slice, goes by its four corners instead.
    if (!record || record->hull.empty() || part != kWholeSprite) {
        AddCorners(record, CornersOf(area, color, part));
        return;
    }
    const Mat4 localToScreen = pen.worldToScreen * pen.localToWorld;
    // Hull points serve both as texture coordinates and as places in the area: 0.5 across an area
    // from 10 to 20 lies at 15.
    const auto corner = [&](Vec2 uv) {
        return ToScreen({Vec3(area.min + uv * area.Size(), 0), uv, color}, localToScreen);
    };
    for (std::size_t first = 0; first + 3 <= record->hull.size(); first += 3) {
        AddOnScreen(record, std::array{corner(record->hull[first]), corner(record->hull[first + 1]),
                                       corner(record->hull[first + 2])});
    }
}

void DrawList::AddQuad(Sprite sprite, const std::array<Vertex, 4>& corners) {
    AddCorners(sprite.Record(), corners);
}

void DrawList::AddQuad(const Picture& picture, const std::array<Vertex, 4>& corners) {
    AddCorners(&picture, corners);
}

void DrawList::AddSliced(Sprite sprite, const Rect& area, Color color, float unitsPerPixel) {
    if (area.IsEmpty()) {
        return;
    }
    if (!sprite.IsSliced()) {
        AddQuad(sprite, area, color);
        return;
    }
    const Slices edges = sprite.Edges();
    const Cuts x(area.min.x, area.max.x, edges.left, edges.right, sprite.Size().x, unitsPerPixel);
    const Cuts y(area.min.y, area.max.y, edges.bottom, edges.top, sprite.Size().y, unitsPerPixel);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            AddQuad(sprite, {{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}}, color,
                    {{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}});
        }
    }
}

void DrawList::AddTiled(Sprite sprite, const Rect& area, Color color, float unitsPerPixel) {
    if (area.IsEmpty()) {
        return;
    }
    // Texture coordinates count repeats here: an area of 100 units with a sprite 32 units wide
    // runs from 0 to 3.125, which AddRepeating cuts into four columns. Without a sprite there is
    // no size to divide by.
    const Vec2 tiles = sprite ? area.Size() / (sprite.Size() * unitsPerPixel) : Vec2(1);
    constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
    AddTriangles(sprite, CornersOf(area, color, {{0, 0}, tiles}), kQuad);
}

// Without indices, each three corners in turn make a triangle; one or two left over at the end are
// ignored. An index out of range throws, but the triangles before it have been added by then.
void DrawList::AddTriangles(Sprite sprite, std::span<const Vertex> corners, std::span<const int> indices) {
    // A mesh's corners are shared by several triangles each, and are taken to the screen once.
    const Mat4 localToScreen = pen.worldToScreen * pen.localToWorld;
    meshOnScreen.clear();
    for (const Vertex& corner : corners) {
        meshOnScreen.push_back(ToScreen(corner, localToScreen));
    }
    const auto corner = [&](std::size_t place) {
        // A negative index becomes a huge one in this cast, so the single check below catches it
        // too.
        const std::size_t index = indices.empty() ? place : static_cast<std::size_t>(indices[place]);
        if (index >= meshOnScreen.size()) {
            throw std::out_of_range("A triangle names a vertex that its mesh lacks");
        }
        return meshOnScreen[index];
    };
    const std::size_t count = indices.empty() ? corners.size() : indices.size();
    for (std::size_t first = 0; first + 3 <= count; first += 3) {
        AddRepeating(sprite.Record(), {corner(first), corner(first + 1), corner(first + 2)});
    }
}

void DrawList::Clear() {
    pen = {};
    vertices.clear();
    runs.clear();
    batches.clear();
    // The hashes go as well, or a new list with as many runs and vertices as the old one would be
    // given the old hashes.
    runHashes.clear();
    hashedVertices = 0;
}

std::span<const std::uint64_t> DrawList::RunHashes() const {
    // Both counts are needed: a shape that joins the last run adds vertices but no run.
    if (runHashes.size() != runs.size() || hashedVertices != vertices.size()) {
        runHashes.clear();
        for (const Run& run : runs) {
            runHashes.push_back(HashOf(run.picture, Vertices().subspan(run.firstVertex, run.vertexCount)));
        }
        hashedVertices = vertices.size();
    }
    return runHashes;
}

// Four lanes take the bytes eight at a time, so that their multiplications overlap, and the rest four at a time, as a
// vertex is made of such. Each step mixes a word into a lane one to one, so that two runs that differ in one word
// differ in their hashes.
std::uint64_t DrawList::HashOf(const Picture* picture, std::span<const ScreenVertex> corners) {
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kStep = kLanes * sizeof(std::uint64_t);
    const auto* bytes = reinterpret_cast<const unsigned char*>(corners.data());
    const std::size_t size = corners.size_bytes();
    // The picture's address and the size seed the lanes, so equal corners with another picture
    // hash differently. An address means nothing outside this process, so the hashes must not be
    // stored.
    std::array<std::uint64_t, kLanes> lanes{reinterpret_cast<std::uintptr_t>(picture), size, 1, 2};
    std::size_t at = 0;
    for (; at + kStep <= size; at += kStep) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at + lane * sizeof(word), sizeof(word));
            lanes[lane] = Mixed(lanes[lane], word);
        }
    }
    // The size must be a multiple of four, or the last read would pass the end. Of 72 bytes, two
    // steps of 32 go above and two words of 4 here.
    for (std::size_t lane = 0; at < size; at += sizeof(std::uint32_t), lane = (lane + 1) % kLanes) {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes + at, sizeof(word));
        lanes[lane] = Mixed(lanes[lane], word);
    }
    return Mixed(Mixed(Mixed(lanes[0], lanes[1]), lanes[2]), lanes[3]);
}

// Recoloring sees the position before any transform, and the tint is applied to its result. This
// overload multiplies the vector twice, which spares a few corners the product of two matrices;
// the other takes that product ready-made for many corners.
Vertex DrawList::ToScreen(const Vertex& corner) const {
    const Color color = pen.recoloring ? (*pen.recoloring)(corner.position, corner.color) : corner.color;
    return {pen.worldToScreen * (pen.localToWorld * Vec4(corner.position, 1)), corner.uv, color * pen.tint};
}

Vertex DrawList::ToScreen(const Vertex& corner, const Mat4& localToScreen) const {
    const Color color = pen.recoloring ? (*pen.recoloring)(corner.position, corner.color) : corner.color;
    return {localToScreen * Vec4(corner.position, 1), corner.uv, color * pen.tint};
}

void DrawList::AddCorners(const Picture* picture, const std::array<Vertex, 4>& corners) {
    AddOnScreen(picture,
                std::array{ToScreen(corners[0]), ToScreen(corners[1]), ToScreen(corners[2]), ToScreen(corners[3])});
}

// A sprite in an atlas cannot wrap, so the triangle is cut wherever the sprite begins again.
void DrawList::AddRepeating(const Picture* picture, const std::array<Vertex, 3>& onScreen) {
    const Vec2 low = glm::min(glm::min(onScreen[0].uv, onScreen[1].uv), onScreen[2].uv);
    const Vec2 high = glm::max(glm::max(onScreen[0].uv, onScreen[1].uv), onScreen[2].uv);
    if (!picture || (kWholeSprite.Contains(low) && kWholeSprite.Contains(high))) {
        AddOnScreen(picture, onScreen);
        return;
    }
    constexpr float kMostRepeats = 1e4f;
    // Written as a negated comparison so that coordinates that are not a number throw as well; it
    // also bounds the number of cuts below.
    if (!(glm::length(low) + glm::length(high) < kMostRepeats)) {
        throw std::out_of_range("A triangle repeats its sprite without end");
    }

    Polygon rest(onScreen);
    // Each cut takes a strip off the rest, which ends the loop. Coordinates from 0.5 to 2.25 give
    // columns 0, 1 and 2, and each tile is moved back into the range from 0 to 1.
    for (int column = FloorToInt(low.x); !rest.IsEmpty(); ++column) {
        Polygon strip = rest.CutOffBelow(Polygon::Axis::U, static_cast<float>(column + 1));
        for (int row = FloorToInt(low.y); !strip.IsEmpty(); ++row) {
            Polygon tile = strip.CutOffBelow(Polygon::Axis::V, static_cast<float>(row + 1));
            tile.MoveUv(-Vec2(column, row));
            if (!tile.IsEmpty()) {
                AddOnScreen(picture, tile.Corners());
            }
        }
    }
}

void DrawList::AddOnScreen(const Picture* picture, std::span<const Vertex> onScreen) {
    const Rect bounds = ScreenBounds(onScreen);
    const bool isSeen = std::ranges::any_of(onScreen, [](const Vertex& corner) { return corner.color.a > 0; });
    if (!isSeen || bounds.IsEmpty() || (pen.clip && !bounds.Overlaps(*pen.clip))) {
        return;
    }
    const bool isClipped = pen.clip && !(pen.clip->Contains(bounds.min) && pen.clip->Contains(bounds.max));
    // InsideMasks counts as masked even when there are no masks, so that AddMasked then draws
    // nothing. Shapes behind masks are cut only if their bounds touch one.
    const bool isMasked = pen.masking == Masking::InsideMasks ||
                          (pen.masking == Masking::BehindMasks &&
                           std::ranges::any_of(pen.masks, [&](const Rect& mask) { return bounds.Overlaps(mask); }));
    if (!isClipped && !isMasked) {
        Append(picture, onScreen, bounds);
        return;
    }
    // The shape is split as a fan from its first corner, the same way as Append does it.
    for (std::size_t index = 2; index < onScreen.size(); ++index) {
        Polygon triangle(std::array{onScreen[0], onScreen[index - 1], onScreen[index]});
        if (isClipped) {
            triangle.CutTo(*pen.clip);
        }
        AddMasked(picture, triangle, pen.masking, isMasked ? pen.masks : std::span<const Rect>());
    }
}

// Cuts the polygon at the first mask that its bounds touch, and sends the pieces outside on to the
// later masks only. Earlier masks missed the whole polygon, and a part inside is settled at once,
// so overlapping masks never draw it twice.
void DrawList::AddMasked(const Picture* picture, Polygon polygon, Masking masking, std::span<const Rect> masks) {
    if (polygon.IsEmpty()) {
        return;
    }
    const Rect bounds = ScreenBounds(polygon.Corners());
    const auto mask = std::ranges::find_if(masks, [&](const Rect& area) { return bounds.Overlaps(area); });
    const bool isInside = mask != masks.end();
    if (isInside) {
        for (const Polygon& outside : polygon.CutTo(*mask)) {
            AddMasked(picture, outside, masking, {mask + 1, masks.end()});
        }
    }
    // Bounds may touch a mask that the polygon itself misses, in which case the cut leaves nothing
    // here.
    if (isInside == (masking == Masking::InsideMasks) && !polygon.IsEmpty()) {
        Append(picture, polygon.Corners(), ScreenBounds(polygon.Corners()));
    }
}

// Needs at least three corners to add anything; four become six vertices, as corners 0, 1, 2 and
// 0, 2, 3. Vertices stay in the order of drawing, and a new run starts whenever the picture or the
// batch changes, so a run is one unbroken stretch.
void DrawList::Append(const Picture* picture, std::span<const Vertex> onScreen, const Rect& bounds) {
    const std::size_t batch = BatchFor(picture ? picture->sheet : Picture::kPlainSheet, bounds);
    if (runs.empty() || runs.back().picture != picture || runs.back().batch != batch) {
        runs.push_back({picture, vertices.size(), 0, batch});
    }
    // The corners of a shape mostly share one colour, which is then converted once.
    std::optional<std::pair<Color, std::array<std::uint8_t, 4>>> converted;
    const auto packed = [&](const Vertex& corner) {
        if (!converted || converted->first != corner.color) {
            converted.emplace(corner.color, Premultiplied(corner.color, pen.blend));
        }
        return ScreenVertex{corner.position, corner.uv, converted->second};
    };
    const ScreenVertex hub = packed(onScreen[0]);
    ScreenVertex previous = packed(onScreen[1]);
    for (const Vertex& corner : onScreen.subspan(2)) {
        vertices.push_back(hub);
        vertices.push_back(previous);
        previous = vertices.emplace_back(packed(corner));
    }
    runs.back().vertexCount = vertices.size() - runs.back().firstVertex;
}

// A shape may join an earlier batch of its sheet as long as it is clear of everything drawn since.
std::size_t DrawList::BatchFor(int sheet, const Rect& bounds) {
    // Searches from the newest batch back. Joining an older batch puts the shape beneath the newer
    // ones, so the search stops at the first batch of another sheet whose bounds it overlaps. The
    // bounds enclose all the batch's shapes and the gaps between them, so this may open a batch
    // needlessly but does not change what covers what.
    for (std::size_t index = batches.size(); index-- > 0;) {
        Batch& batch = batches[index];
        if (batch.sheet == sheet) {
            batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
            return index;
        }
        if (batch.bounds.Overlaps(bounds)) {
            break;
        }
    }
    batches.push_back({sheet, bounds});
    return batches.size() - 1;
}

} // namespace palq
