/*
 * Turns draw lists into pixels in memory. A capture fills a fresh list and picks a letterbox; the
 * studio then gets the art ready, paints on its window or on a texture of the frame's size, and
 * reads the pixels back. The video system has to start before the studio, which opens a canvas.
 */
#include "engine/render/Offscreen.hpp"

#include "engine/render/Frame.hpp"
#include "engine/render/Painter.hpp"
#include "engine/text/Text.hpp"

namespace palq {
namespace {

/// Lays all sprites out in a grid, each above its name, and returns the size of the grid.
Vec2 DrawSpriteSheet(DrawList& list) {
    constexpr int kColumns = 20;
    constexpr Vec2 kCell{128, 140};
    constexpr Vec2 kPictureRoom{116, 108};
    constexpr Vec2 kNameRoom{124, 24};
    const TextStyle nameStyle{.size = 15, .weight = FontWeight::Bold, .wrap = false, .markup = false};

    const std::vector<Sprite> sprites = Sprite::All();
    // Rounded down with one added: 45 sprites get 3 rows, and none at all still get 1, so the
    // sheet is never without height.
    const int rows = static_cast<int>(sprites.size()) / kColumns + 1;
    int index = 0;
    for (const Sprite sprite : sprites) {
        // Rows count from the bottom: of 45 sprites, index 23 is in column 3 of row 3 - 1 - 1 = 1,
        // with its foot at (448, 140).
        const Vec2 foot = Vec2(index % kColumns, rows - 1 - index / kColumns) * kCell + Vec2(kCell.x / 2, 0);
        const Vec2 fit = kPictureRoom / sprite.Size();
        // The middle is 82 above the foot, so the tallest picture spans 28 to 136, clear of the
        // name's 0 to 24. The 1 keeps small sprites from being enlarged.
        list.AddQuad(sprite, Rect::Around(foot + Vec2(0, kCell.y + kNameRoom.y) / 2.0f,
                                          sprite.Size() * std::min({fit.x, fit.y, 1.0f})));
        DrawText(list, sprite.Name(), nameStyle, Rect::Around(foot + Vec2(0, kNameRoom.y / 2), kNameRoom));
        ++index;
    }
    return Vec2(kColumns, rows) * kCell;
}

} // namespace

Color Snapshot::At(int x, int y) const {
    return Color::Hex(pixels.at(static_cast<std::size_t>(y) * width + x));
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    Bitmap bitmap({width, height});
    std::ranges::copy(pixels, bitmap.pixels.begin());
    if (!bitmap.SavePng(file)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

class Offscreen::Studio {
public:
    explicit Studio(Pixels window) : canvas("", window), windowSize(window) {}

    Snapshot Take(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop) {
        Prepare(list, letterbox);
        // Stays empty for a frame of the window's size, which goes on the window itself. It has to
        // live until the pixels are read.
        Texture target;
        if (Pixels(letterbox.WindowSize()) != windowSize) {
            target = Texture(canvas.SdlRenderer(), letterbox.WindowSize(), SDL_TEXTUREACCESS_TARGET);
        }
        SDL_SetRenderTarget(&canvas.SdlRenderer(), target.Get());
        painter.Paint(list, letterbox, backdrop);
        return Read(letterbox.WindowSize());
    }

private:
    void Prepare(const DrawList& list, const Letterbox& letterbox) {
        // The first call requests the sheets at this scale; the second, after the wait, takes up
        // what has been finished since.
        painter.Prepare(list, letterbox.Scale());
        painter.Sprites().Wait();
        painter.Prepare(list, letterbox.Scale());
    }

    /// Reads what was painted on the current target, and paints on the canvas from there on.
    Snapshot Read(Pixels size) {
        Bitmap bitmap = canvas.Read({0, 0}, size);
        SDL_SetRenderTarget(&canvas.SdlRenderer(), nullptr);
        return {size.x, size.y, std::move(bitmap.pixels)};
    }

    Canvas canvas;
    /// Frames of this size are painted on the canvas's own window.
    Pixels windowSize;
    // Declared after the canvas, which it is built on and must not outlive.
    Painter painter{canvas};
};

Offscreen::Offscreen() : Offscreen(Pixels(1, 1)) {}

Offscreen::Offscreen(Pixels window) {
    VideoSystem::Start(VideoSystem::Kind::Offscreen);
    studio = std::make_unique<Studio>(window);
}

// Defaulted here because deleting the studio needs its complete type.
Offscreen::~Offscreen() = default;

Snapshot Offscreen::Capture(float scale) {
    return CaptureWindow(RoundToInt(Screen::Size().x * scale), RoundToInt(Screen::Size().y * scale));
}

Snapshot Offscreen::CaptureWindow(int width, int height) {
    DrawList list;
    BuildFrame(list);
    return studio->Take(list, Letterbox(Screen::Size(), Vec2(width, height)), Screen::CurrentBackdrop());
}

Snapshot Offscreen::CaptureSpriteSheet() {
    constexpr Color kGround = Color::Hex(0x5360ad);
    DrawList list;
    const Vec2 size = DrawSpriteSheet(list);
    // Layout and window are the same size, so the scale is 1: 45 sprites make 2560 by 420 pixels.
    return studio->Take(list, Letterbox(size, size), {.color = kGround});
}

} // namespace palq
