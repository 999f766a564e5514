/*
 * Hands preload and drop requests to the textures of the open window; while there are none,
 * requests are ignored and progress reads 1.
 */
#include "engine/render/Art.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/SpriteTextures.hpp"

namespace palq {
namespace {

// Not owned: whoever sets it must set null before the textures go.
SpriteTextures* windowTextures = nullptr;

void PreloadSheet(int sheet, SpriteTextures::Need need) {
    if (windowTextures) {
        windowTextures->Request(sheet, need);
    }
}

} // namespace

void Art::Preload(std::string_view atlas) {
    // Looked up before the window is considered, so an unknown name is logged even without one.
    if (const std::optional<int> sheet = ArtCatalog::Shared().FindAtlas(atlas)) {
        PreloadSheet(*sheet, SpriteTextures::Need::Always);
    } else {
        Log::Error("There is no atlas \"{}\"", atlas);
    }
}

void Art::Preload(Sprite sprite) {
    if (sprite) {
        PreloadSheet(sprite.Record()->sheet, SpriteTextures::Need::Soon);
    }
}

float Art::Progress() {
    return windowTextures ? windowTextures->Progress() : 1;
}

void Art::DropUnseen(float seconds) {
    if (windowTextures) {
        windowTextures->DropUnseen(std::chrono::duration<float>(seconds));
    }
}

void Art::SetTextures(SpriteTextures* textures) {
    windowTextures = textures;
}

} // namespace palq
