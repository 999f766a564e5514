/*
 * Makes, loads, saves and reworks pictures in memory, with cairo working straight on the bitmap's
 * own pixels rather than on a copy. Loading a PNG is itself a drawing: the decoded surface is
 * painted onto a new bitmap, which brings it into the one pixel format used here. Halving and
 * blurring share one step, the average of four corner pixels kept inside the picture, and differ
 * in how far apart the squares lie.
 */
#include "engine/render/Bitmap.hpp"

#include <memory>

#include <cairo.h>

namespace palq {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface only borrows the pixels, so the bitmap must outlive it and its vector must not be
// resized meanwhile. The const is cast away because cairo takes a mutable pointer even for a
// surface that is only read, as in SavePng.
Surface SurfaceOver(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    const int stride = bitmap.size.x * static_cast<int>(sizeof(std::uint32_t));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y, stride),
            &cairo_surface_destroy};
}

/// Averages two channels at a time, each with a spare byte for its sum.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kEveryOther = 0x00ff00ff;
    // Half of the divisor in each of the two sums, so that the shift rounds to nearest: channels
    // 1, 1, 0 and 0 give (2 + 2) >> 2 = 1 instead of 0. The greatest sum, 4 * 255 + 2 = 1022,
    // stays within its 16 bits.
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto average = [&](int shift) {
        const std::uint32_t sum = ((a >> shift) & kEveryOther) + ((b >> shift) & kEveryOther) +
                                  ((c >> shift) & kEveryOther) + ((d >> shift) & kEveryOther);
        // The shift pushes the two lowest bits of the upper sum into the lower one's half, and the
        // mask drops them.
        return (((sum + kRounding) >> 2) & kEveryOther) << shift;
    };
    return average(0) | average(8);
}

/// The average of the pixels at the corners of a rectangle, which is first moved inside the bitmap.
std::uint32_t AverageOfCorners(const Bitmap& bitmap, Pixels from, Pixels to) {
    // Each corner is clamped only on the side where the callers can overstep. At an edge the same
    // pixel then counts twice.
    const int left = std::max(from.x, 0);
    const int top = std::max(from.y, 0);
    const int right = std::min(to.x, bitmap.size.x - 1);
    const int bottom = std::min(to.y, bitmap.size.y - 1);
    return Average(bitmap.At(left, top), bitmap.At(right, top), bitmap.At(left, bottom), bitmap.At(right, bottom));
}

} // namespace

Pixels ToPixels(Vec2 coordinates, Rounding rounding) {
    const auto whole = [rounding](float coordinate) {
        if (std::isnan(coordinate)) {
            return rounding == Rounding::Down ? -kFarthestPixel : kFarthestPixel;
        }
        return ToWhole(coordinate, rounding, kFarthestPixel);
    };
    return {whole(coordinates.x), whole(coordinates.y)};
}

Bitmap::Bitmap(Pixels bitmapSize) : size(bitmapSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    const Surface loaded(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
    // On failure cairo returns a surface in an error state, not null, so the status is what tells.
    if (cairo_surface_status(loaded.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    Bitmap bitmap({cairo_image_surface_get_width(loaded.get()), cairo_image_surface_get_height(loaded.get())});
    bitmap.Draw([&](cairo_t* canvas) {
        cairo_set_source_surface(canvas, loaded.get(), 0, 0);
        cairo_paint(canvas);
    });
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return cairo_surface_write_to_png(SurfaceOver(*this).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Bitmap::Draw(const std::function<void(cairo_t*)>& draw) {
    const Surface surface = SurfaceOver(*this);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), &cairo_destroy);
    draw(canvas.get());
    // Cairo may hold drawing back; after the flush the pixels can be read directly.
    cairo_surface_flush(surface.get());
}

// The picture and its borders must fit inside this bitmap, and the source must not be empty. Rows
// beyond the source repeat its first or last: a height of 4 with 1 before and 2 after reads rows
// 0, 0, 1, 2, 3, 3, 3.
void Bitmap::Paste(const Bitmap& source, Pixels place, Pixels before, Pixels after) {
    const int width = source.size.x;
    for (int y = -before.y; y < source.size.y + after.y; ++y) {
        const auto row = static_cast<std::size_t>(std::clamp(y, 0, source.size.y - 1));
        const std::uint32_t* from = &source.pixels[row * width];
        std::uint32_t* to = &At(place.x, place.y + y);
        std::fill_n(to - before.x, before.x, from[0]);
        std::copy_n(from, width, to);
        std::fill_n(to + width, after.x, from[width - 1]);
    }
}

Bitmap Bitmap::Halved() const {
    // A side of 1 stays 1. An odd side leaves out its last line: a width of 5 gives 2, made from
    // columns 0 to 3.
    Bitmap half(glm::max(size / 2, 1));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            half.At(x, y) = AverageOfCorners(*this, {2 * x, 2 * y}, {2 * x + 1, 2 * y + 1});
        }
    }
    return half;
}

Bitmap Bitmap::Blurred(int passes) const {
    Bitmap blurred = *this;
    for (int pass = 0; pass < passes; ++pass) {
        // A copy, since averaging in place would mix in pixels that this pass has already changed.
        const Bitmap source = blurred;
        // Each pass shifts the picture by half a pixel, so they lean forward and back in turn.
        const int lean = pass % 2;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                blurred.At(x, y) = AverageOfCorners(source, {x - lean, y - lean}, {x - lean + 1, y - lean + 1});
            }
        }
    }
    return blurred;
}

} // namespace palq
