#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace palq {

/// Answers the game's two questions about the device.
class NativeSystem : public Component {
public:
    static bool isOnline();
    /// The code of the language in which the game starts on this device.
    static std::string GetLanguage();
};

} // namespace palq
