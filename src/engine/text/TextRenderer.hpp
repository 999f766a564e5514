#pragma once

#include <string>

#include "engine/render/Renderer.hpp"
#include "engine/text/TextStyle.hpp"

namespace palq {

/// Shows a text in the world, in a box that is centred on its object.
class TextRenderer : public Renderer {
public:
    std::string Text;
    TextStyle Style;
    /// In layout pixels. Zero sets no limit.
    Vec2 Box{};
    float PixelsPerUnit = kWorldPixelsPerUnit;

    void Emit(DrawList& list) override;
};

} // namespace palq
