#pragma once

#include <string>

#include "engine/render/Offscreen.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// A developer's tool that takes a picture of the screen at the end of a frame.
class ScreenCapture : public Component {
public:
    /// Within the data folder.
    std::string saveDir = "ScreenShot";
    Snapshot captureTexture;

    Routine screenCapture();
    /// Saves it too.
    Routine screenCapture2();
    /// A file named after the present time, in a folder that exists.
    std::string getCaptureName() const;
};

} // namespace palq
