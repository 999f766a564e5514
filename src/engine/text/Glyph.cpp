#include "engine/text/Glyph.hpp"

#include <mutex>

#include <pango/pangocairo.h>

#include "engine/text/Fonts.hpp"

namespace palq {
namespace {

std::mutex& FontUse() {
    static std::mutex use;
    return use;
}

} // namespace

const Glyph& Glyph::Get(PangoFont& font, std::uint32_t index, float size, float spread) {
    constexpr float kSpreadStep = 0.125f;
    static std::map<Kind, Glyph> glyphs;
    const Kind kind{&font, index, size, std::round(spread / kSpreadStep) * kSpreadStep};
    const auto found = glyphs.find(kind);
    return (found != glyphs.end() ? found : glyphs.emplace(kind, Glyph(kind)).first)->second;
}

Glyph::Glyph(const Kind& glyphKind) : kind(glyphKind) {
    constexpr float kClearMargin = 1.5f;
    g_object_ref(kind.font);
    // The font's drawing state is made here, once, on the main thread: letters are then drawn from it on several.
    pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(kind.font));
    PangoRectangle extents{};
    pango_font_get_glyph_extents(kind.font, kind.index, &extents, nullptr);
    const float toLayout = kind.size / (Fonts::kShapingSize * PANGO_SCALE);
    ink = {Vec2(extents.x, -extents.y - extents.height) * toLayout,
           Vec2(extents.x + extents.width, -extents.y) * toLayout};
    if (!ink.IsEmpty()) {
        bounds = {ink.min - (kind.spread + kClearMargin), ink.max + (kind.spread + kClearMargin)};
    }
}

Bitmap Glyph::Rasterise(float scale) const {
    Bitmap bitmap(glm::max(Pixels(glm::ceil(bounds.Size() * scale)), 1));
    bitmap.Draw([&](cairo_t* canvas) {
        const Vec2 stretch = Vec2(bitmap.size) / bounds.Size();
        cairo_scale(canvas, stretch.x, stretch.y);
        cairo_translate(canvas, -bounds.min.x, bounds.max.y);

        PangoGlyphInfo info{.glyph = kind.index};
        int cluster = 0;
        PangoGlyphString alone{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
        {
            // The threads that draw letters share their fonts, whose caches of glyphs are not safe to fill, and to let
            // go of, on several at once: the outline is taken, and the font let go of again by the restore, by one at
            // a time. Filling and stroking it, the most of the work, is each thread's own.
            const std::scoped_lock oneAtATime(FontUse());
            cairo_save(canvas);
            cairo_scale(canvas, kind.size / Fonts::kShapingSize, kind.size / Fonts::kShapingSize);
            pango_cairo_glyph_string_path(canvas, kind.font, &alone);
            cairo_restore(canvas);
        }

        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_fill_preserve(canvas);
        cairo_set_line_width(canvas, 2 * kind.spread);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas);
    });
    return bitmap;
}

} // namespace palq
