#include "engine/render/Art.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/SpriteTextures.hpp"

namespace palq {
namespace {

SpriteTextures* windowTextures = nullptr;

void PreloadSheet(int sheet) {
    if (windowTextures) {
        windowTextures->Request(sheet, SpriteTextures::Need::Soon);
    }
}

} // namespace

void Art::Preload(std::string_view atlas) {
    if (const std::optional<int> sheet = ArtCatalog::Shared().FindAtlas(atlas)) {
        PreloadSheet(*sheet);
    } else {
        Log::Error("There is no atlas \"{}\"", atlas);
    }
}

void Art::Preload(Sprite sprite) {
    if (sprite) {
        PreloadSheet(sprite.Record()->sheet);
    }
}

float Art::Progress() {
    return windowTextures ? windowTextures->Progress() : 1;
}

void Art::SetTextures(SpriteTextures* textures) {
    windowTextures = textures;
}

} // namespace palq
