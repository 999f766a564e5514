/*
 * Turns a sprite into a PNG: Run checks the arguments, loads the sprite, rasterises it and saves
 * it, giving up at the first step that fails, while main turns an exception into a message and a
 * failing exit status.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Strings.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRasteriser.hpp"

namespace palq {
namespace {

int Run(int argc, char** argv) {
    constexpr int kArguments = 4;
    // The program's own name counts too, so three arguments make 4. The count is tested first,
    // which keeps argv[2] from being read when it was not given.
    const std::optional<int> side = argc == kArguments ? ParseInt(argv[2]) : std::nullopt;
    if (!side || *side <= 0) {
        fmt::print(stderr, "Usage: palq-icon SPRITE SIDE FILE.png\n");
        return EXIT_FAILURE;
    }
    const Sprite sprite(argv[1]);
    if (!sprite) {
        return EXIT_FAILURE;
    }
    if (!SpriteRasteriser().Rasterise(*sprite.Record(), Pixels(*side)).SavePng(argv[3])) {
        fmt::print(stderr, "{} cannot be written\n", argv[3]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace palq

/// Draws one sprite into a square picture, for the icons that the desktop's menu shows.
int main(int argc, char** argv) {
    try {
        return palq::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
