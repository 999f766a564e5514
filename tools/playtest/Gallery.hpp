#pragma once

#include <filesystem>
#include <string>

#include "playtest/TestApp.hpp"

namespace palq {

/// Takes a picture of every screen and popup, by the scripts of tools/playtest/gallery, and one of all sprites.
/// Without a language code it is the device's language.
void MakeGallery(const std::filesystem::path& folder, const std::string& language, TestAppOptions options);

} // namespace palq
