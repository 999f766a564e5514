/*
 * Copies the finished frame into captureTexture, and in the second routine also writes it to a PNG
 * file.
 */
#include "game/screens/layout/ScreenCapture.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {

Routine ScreenCapture::screenCapture() {
    co_await EndOfFrame();
    captureTexture = Offscreen().Capture();
}

Routine ScreenCapture::screenCapture2() {
    co_await EndOfFrame();
    captureTexture = Offscreen().Capture();
    const std::string file = getCaptureName();
    captureTexture.SavePng(file);
    Log::Info("Capture Success: {0}", file);
}

std::string ScreenCapture::getCaptureName() const {
    const std::filesystem::path folder = Paths::Data() / saveDir;
    // Makes missing parent folders too, and leaves a folder that is already there as it is.
    std::filesystem::create_directories(folder);
    return fmt::format("{0}/capture_{1}.png", folder.string(), DateTime::Now().Format("yyyy-MM-dd_HH-mm-ss"));
}

} // namespace palq
