#pragma once

#include <memory>

#include "engine/render/Bitmap.hpp"

namespace palq {

/// A texture on a hidden window's renderer, whose pixels are asked about as the painter asks about a sheet's, and which
/// can be written over or made anew.
class OpaqueTexture {
public:
    /// Of that size, every pixel opaque. Throws when there is no OpenGL.
    explicit OpaqueTexture(Pixels size);
    ~OpaqueTexture();

    /// Whether the opaque texels that the painter knows of say that the rectangle is opaque.
    bool AllOpaque(Pixels first, Pixels end);
    void Write(const Bitmap& pixels, Pixels corner);
    /// Another texture of these pixels takes its place.
    void MakeAnew(const Bitmap& pixels);
    /// It has none.
    void Drop();

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

} // namespace palq
