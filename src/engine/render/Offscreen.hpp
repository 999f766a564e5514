#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.hpp"

namespace palq {

/// A painted frame, in rows from the top.
struct Snapshot {
    int width = 0;
    int height = 0;
    /// 0xAARRGGBB.
    std::vector<std::uint32_t> pixels;

    Color At(int x, int y) const;
    /// Makes the file's folder if need be. Throws when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// Paints frames without a display, exactly as the window would, waiting for their art. It may outlive a run. Its
/// constructor throws when there is no OpenGL.
class Offscreen {
public:
    /// Paints on textures.
    Offscreen();
    /// Paints frames of the window's size on a hidden window's own picture, as the window paints on the screen;
    /// others on textures.
    explicit Offscreen(Pixels window);
    ~Offscreen();

    /// What the cameras see now, at `scale` pixels for each layout pixel.
    Snapshot Capture(float scale = 1);
    /// The same as a window of that many pixels shows it, with its bars.
    Snapshot CaptureWindow(int width, int height);
    /// Every sprite with its name. Needs a running engine.
    Snapshot CaptureSpriteSheet();

private:
    class Studio;

    std::unique_ptr<Studio> studio;
};

} // namespace palq
