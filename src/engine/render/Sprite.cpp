/*
 * Gives out sprites as pointers to records of the shared art catalogue, where a null pointer is
 * the empty sprite. Names are looked up once, on construction, and the accessors then read the
 * record or fall back to empty values.
 */
#include "engine/render/Sprite.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/ArtCatalog.hpp"

namespace palq {
namespace {

std::uint32_t Premultiplied(Color color) {
    // Scales each part by alpha before rounding, and byte(1) yields alpha itself: red at alpha 0.2
    // becomes 0x33330000.
    const auto byte = [&](float part) { return static_cast<std::uint32_t>(RoundToInt(Clamp01(part * color.a) * 255)); };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) {
        return;
    }
    record = ArtCatalog::Shared().Find(name);
    if (!record) {
        Log::Error("There is no sprite \"{}\"", name);
    }
}

Sprite Sprite::FromPixels(std::string_view name, int width, int height, std::span<const Color> pixels) {
    // The product is taken in ptrdiff_t, as two large ints could overflow.
    if (width <= 0 || height <= 0 || std::ssize(pixels) != std::ptrdiff_t{width} * height) {
        throw std::invalid_argument(fmt::format("The pixels of \"{}\" are not {} by {}", name, width, height));
    }
    Bitmap bitmap({width, height});
    auto pixel = pixels.begin();
    // The input starts with the bottom row, which is the bitmap's last: in a 2 by 2 picture the
    // first colour goes to (0, 1).
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            bitmap.At(x, y) = Premultiplied(*pixel++);
        }
    }
    Sprite sprite;
    sprite.record = &ArtCatalog::Shared().SetMadeSprite(name, std::move(bitmap));
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return ArtCatalog::Shared().Find(name) != nullptr;
}

std::vector<Sprite> Sprite::All() {
    std::vector<Sprite> all;
    for (const SpriteRecord& sprite : ArtCatalog::Shared().Sprites()) {
        // Records without a family have no art file behind them.
        if (sprite.family) {
            all.emplace_back().record = &sprite;
        }
    }
    return all;
}

const std::string& Sprite::Name() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string kNoName;
    return record ? record->name : kNoName;
}

Vec2 Sprite::Size() const {
    return record ? record->size : Vec2{};
}

Slices Sprite::Edges() const {
    return record ? record->slices : Slices{};
}

} // namespace palq
