#pragma once

#include <string>

#include "scenes/theme/Plates.hpp"
#include "toolkit/loading/SceneLoader.hpp"
#include "toolkit/windows/GuiController.hpp"

/// The toolkit's windows in the game's look. They belong under a ui::Root, at its middle.
namespace palq::theme {

// Panel depths. Of two windows at one depth, the later is in front.
inline constexpr int kWindowDepth = 100;
inline constexpr int kMessageDepth = 200;
inline constexpr int kLoadingDepth = 300;

/// Makes the object of `window`, the root of a template, a popup that springs up over a dimmed screen and that its
/// close button closes.
PopupFrame BuildWindow(toolkit::PopUpsController& window, std::string title, Vec2 size, int depth = kWindowDepth);

struct MessageLook {
    /// A picture above the message.
    std::string icon;
    /// When it is given, it stands in place of each message's caption.
    std::string title;
    /// Otherwise this stands in the ribbon of a message that comes without a caption.
    std::string untitled;
};

/// Its buttons are "Yes", "No" and, for cancelling, "Close".
Template MessageWindowTemplate(MessageLook look = {});
/// Covers the screen, with the mascot over a bar.
Template LoadingWindowTemplate();

/// With the plain message window.
toolkit::GuiController& AddWindowManager(SceneObject& root);
/// With the loading window, on an object that outlives the scene. That of a later scene removes itself.
toolkit::SceneLoader& AddSceneLoader(SceneObject& scene);

} // namespace palq::theme
