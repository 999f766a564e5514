#pragma once

#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/SceneObject.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq::toolkit {
class CoinProcAnim;
}

namespace palq {

/// What every scene of the slot game stands on.
struct SlotStage {
    /// The widgets' root, whose origin is the middle of the 1280x720 screen.
    SceneObject& root;
    /// The same behind the world, which holds the picture behind everything.
    SceneObject& back;
    toolkit::GuiController& windows;
};

/// The wallet first, so that it has loaded before its displays start; then the sound, the ads, the scene loader, the
/// picture behind everything, the screen and the window manager.
SlotStage AddSlotStage(SceneObject& scene, const std::string& background, const AudioClip& music);

/// Coins that leap out of the object and fall, over whatever is drawn below that depth.
toolkit::CoinProcAnim& AddSlotCoinFountain(SceneObject& parent, int depth);

/// Sounds each click of the button on the object.
void AddClickSound(SceneObject& button);

} // namespace palq
