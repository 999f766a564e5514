#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

class BiosSettings;
class GameEvent;

struct SplashLogo {
    Ref<SceneObject> Target;
    float DisplayTime = 0.1f;
};

/// Shows the logos of the boot scene, one after the other.
class Splash : public Component {
public:
    Ref<GameEvent> OnSplashStartEvent;
    Ref<GameEvent> OnSplashEndEvent;
    SplashLogo SystemLogo;
    std::vector<SplashLogo> ExtraLogos;
    Ref<palq::BiosSettings> BiosSettings;

    void StartSplash();
    /// Cuts the extra logos short, but gives the system logo its time.
    void SplashEnd();

private:
    void OnCreate() override;
    Routine Display();
    Routine End();

    RoutineHandle displaying;
    float startSplashTime = 0;
};

} // namespace palq
