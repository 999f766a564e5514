#pragma once

#include <string>

#include "engine/motion/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// Shows its episode on the world map. One that has not been reached can be looked at too.
class EpisodeMenuButton : public Component {
public:
    // Set by the scene.
    Ref<IntegerVariable> SelectEpisode;
    Ref<IntegerVariableEvent> SelectEpisodeCommand;
    Ref<ui::Label> Title;
    Ref<ui::Label> Number;
    Ref<ui::Button> Trigger;
    Ref<ui::Image> Sprite;
    /// The lock.
    Ref<ui::Image> Cover;
    /// Marks the episode of the current level.
    Ref<SceneObject> InProgressSprite;
    Ref<Animator> InProgressAnimation;

    int Episode = 0;

    /// Called once.
    void Set(int episode, std::string title, std::string number, bool open);
    void SetOpen(bool open, bool isInProgress) const;

private:
    void OnClick() const;
};

} // namespace palq
