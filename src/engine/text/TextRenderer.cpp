/*
 * Scales the pen's first two axes from world units to layout pixels, then draws the text around
 * its origin.
 */
#include "engine/text/TextRenderer.hpp"

#include "engine/text/Text.hpp"

namespace palq {

void TextRenderer::Emit(DrawList& list) {
    Mat4& place = list.CurrentPen().localToWorld;
    place[0] /= PixelsPerUnit;
    place[1] /= PixelsPerUnit;
    DrawText(list, Text, Style, Rect::Around({0, 0}, Box));
}

} // namespace palq
