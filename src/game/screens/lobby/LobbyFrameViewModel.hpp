#pragma once

#include "engine/scene/Component.hpp"
#include "messaging/Events.hpp"

namespace palq {

class GameSettings;

/// Switches the lobby's HUD on and off, and brings its counters and offers up to date.
class LobbyFrameViewModel : public Component {
public:
    static inline Ref<LobbyFrameViewModel> Instance;

    // Set by the scene.
    Ref<BoolVariable> Visibility;
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> EndCommand;
    /// Shows the HUD anew, so that it reads its texts again.
    Ref<GameEvent> ChangeLanguageCommand;
    Ref<palq::GameSettings> GameSettings;

    void OnEnter() const;
    void OnExit() const {}
    void MyDataSetting() const;
    /// Announces a special offer after a second.
    Routine SpecialPopDisplay();

private:
    void OnCreate() override;
};

} // namespace palq
