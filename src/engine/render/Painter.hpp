#pragma once

#include "engine/render/GlyphTexture.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteTextures.hpp"

namespace palq {

/// Paints draw lists on a canvas.
class Painter {
public:
    explicit Painter(const Canvas& target) : canvas(target), sprites(target), glyphs(target) {}

    SpriteTextures& Sprites() { return sprites; }

    /// Asks for the list's art and takes over what has been made. False while some of it has no texture yet.
    bool Prepare(const DrawList& list, float scale);
    /// Paints a prepared list, without the art that is not there yet.
    void Paint(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop);

private:
    void PaintBackdrop(const Letterbox& letterbox, const Screen::Backdrop& backdrop);
    void PaintBars(Sprite picture);
    void Gather(const DrawList& list, const DrawList::Run& run, const Letterbox& letterbox);
    Rect CoordinatesOf(const Picture* picture) const;
    SDL_Texture* TextureOf(int sheet) const;

    const Canvas& canvas;
    SpriteTextures sprites;
    GlyphTexture glyphs;
    Sprite barsPicture;
    Texture barsTexture;
    /// For each batch; kept for their memory.
    std::vector<std::vector<SDL_Vertex>> gathered;
};

} // namespace palq
