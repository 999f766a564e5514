#include "engine/text/Glyph.hpp"

#include <mutex>

#include <hb.h>
#include <pango/pangocairo.h>

#include "engine/text/Fonts.hpp"

namespace palq {
namespace {

// A font's outlines go straight onto the canvas, y up as the font has them, their quadratic curves given as cubic ones.
// Drawn through the font's cairo face instead, each outline would stay in that face's cache for as long as the
// process, beside its letter's pixels.
void MoveTo(hb_draw_funcs_t*, void* canvas, hb_draw_state_t*, float x, float y, void*) {
    cairo_move_to(static_cast<cairo_t*>(canvas), x, -y);
}

void LineTo(hb_draw_funcs_t*, void* canvas, hb_draw_state_t*, float x, float y, void*) {
    cairo_line_to(static_cast<cairo_t*>(canvas), x, -y);
}

void CubicTo(hb_draw_funcs_t*, void* canvas, hb_draw_state_t*, float firstX, float firstY, float secondX, float secondY,
             float x, float y, void*) {
    cairo_curve_to(static_cast<cairo_t*>(canvas), firstX, -firstY, secondX, -secondY, x, -y);
}

void ClosePath(hb_draw_funcs_t*, void* canvas, hb_draw_state_t*, void*) {
    cairo_close_path(static_cast<cairo_t*>(canvas));
}

hb_draw_funcs_t* OutlineDrawing() {
    static hb_draw_funcs_t* const drawing = [] {
        hb_draw_funcs_t* funcs = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(funcs, MoveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(funcs, LineTo, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(funcs, CubicTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(funcs, ClosePath, nullptr, nullptr);
        hb_draw_funcs_make_immutable(funcs);
        return funcs;
    }();
    return drawing;
}

/// Whether no font has the character, which pango then shows as a box with its code in.
bool IsMissing(std::uint32_t index) {
    return (index & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
}

// Such a box is not among the font's outlines: pango draws it, with the digits of a small font of its own, whose cache
// of glyphs is not safe to fill, and to let go of, on several threads at once. The cache holds sixteen digits at most
// and the boxes are rare, so they take their turns.
void DrawBox(cairo_t* canvas, PangoFont* font, std::uint32_t index, int advance, float scale) {
    static std::mutex oneAtATime;
    PangoGlyphInfo info{.glyph = index, .geometry = {.width = advance}};
    int cluster = 0;
    PangoGlyphString alone{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
    const std::scoped_lock drawing(oneAtATime);
    cairo_save(canvas);
    cairo_scale(canvas, scale, scale);
    pango_cairo_glyph_string_path(canvas, font, &alone);
    cairo_restore(canvas);
}

} // namespace

const Glyph& Glyph::Get(PangoFont& font, std::uint32_t index, float size, float spread) {
    constexpr float kSpreadStep = 0.125f;
    static std::map<Kind, Glyph> glyphs;
    const Kind kind{&font, index, size, std::round(spread / kSpreadStep) * kSpreadStep};
    const auto found = glyphs.find(kind);
    return (found != glyphs.end() ? found : glyphs.emplace(kind, Glyph(kind)).first)->second;
}

// The font's outlines are opened here, on the main thread: letters are then drawn from them on several.
Glyph::Glyph(const Kind& glyphKind) : kind(glyphKind), shapes(pango_font_get_hb_font(kind.font)) {
    constexpr float kClearMargin = 1.5f;
    g_object_ref(kind.font);
    if (IsMissing(kind.index)) {
        // The font's drawing state, which pango takes up to draw the box, is made here, on the main thread, once.
        pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(kind.font));
    }
    PangoRectangle extents{};
    PangoRectangle logical{};
    pango_font_get_glyph_extents(kind.font, kind.index, &extents, &logical);
    advance = logical.width;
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

        if (IsMissing(kind.index)) {
            DrawBox(canvas, kind.font, kind.index, advance, kind.size / Fonts::kShapingSize);
        } else {
            // In the font's units, so many to the letters' size: the path is made in them, and stroked in layout
            // pixels.
            int unitsAcross = 0;
            int unitsUp = 0;
            hb_font_get_scale(shapes, &unitsAcross, &unitsUp);
            cairo_save(canvas);
            cairo_scale(canvas, kind.size / static_cast<float>(unitsAcross), kind.size / static_cast<float>(unitsUp));
            // HarfBuzz 7 gave the call this name and deprecated the old one; both take the same drawing functions.
#if HB_VERSION_ATLEAST(7, 0, 0)
            hb_font_draw_glyph(shapes, kind.index, OutlineDrawing(), canvas);
#else
            hb_font_get_glyph_shape(shapes, kind.index, OutlineDrawing(), canvas);
#endif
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
