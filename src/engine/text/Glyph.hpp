#pragma once

#include <compare>
#include <cstdint>

#include "engine/render/Picture.hpp"

using PangoFont = struct _PangoFont; // NOLINT(bugprone-reserved-identifier)
struct hb_font_t;

namespace palq {

/// One letter of a font in white, to be tinted when it is drawn. A letter's outline is the same letter, spread.
class Glyph final : public GlyphPicture {
public:
    /// The one glyph of this kind. `spread` thickens it on every side; both lengths are in layout pixels.
    static const Glyph& Get(PangoFont& font, std::uint32_t index, float size, float spread);

    /// What its picture covers, from its origin on the baseline. Empty for a space.
    const Rect& Bounds() const { return bounds; }
    /// The same, without the spread and the clear margin.
    const Rect& Ink() const { return ink; }
    Bitmap Rasterise(float scale) const override;

private:
    struct Kind {
        PangoFont* font;
        std::uint32_t index;
        float size;
        float spread;

        auto operator<=>(const Kind&) const = default;
    };

    explicit Glyph(const Kind& glyphKind);

    Kind kind;
    /// The font's outlines, which threads may read at once.
    hb_font_t* shapes;
    /// At the shaping size, in pango's units. Pango puts the box of a missing character in the middle of it.
    int advance = 0;
    Rect ink;
    Rect bounds;
};

} // namespace palq
