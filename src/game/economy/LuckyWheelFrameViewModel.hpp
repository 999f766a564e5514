/*
 * Turns two events into one flag: the start command sets the visibility and the end command clears
 * it.
 */
#pragma once

#include "engine/scene/Component.hpp"
#include "messaging/Events.hpp"

namespace palq {

class ApplicationSettings;
class GameModel;

/// Switches the lucky wheel's screen on and off by its commands.
class LuckyWheelFrameViewModel : public Component {
public:
    Ref<BoolVariable> Visibility;
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> EndCommand;
    Ref<palq::GameModel> GameModel;
    Ref<palq::ApplicationSettings> ApplicationSettings;

private:
    // Registering does not set the flag, which keeps its value until the first command.
    void OnCreate() override {
        StartCommand->RegisterListener({this, &LuckyWheelFrameViewModel::Show});
        EndCommand->RegisterListener({this, &LuckyWheelFrameViewModel::Hide});
    }

    // Takes off the same pairs of event and handler that OnCreate puts on.
    void OnDestroy() override {
        StartCommand->UnregisterListener({this, &LuckyWheelFrameViewModel::Show});
        EndCommand->UnregisterListener({this, &LuckyWheelFrameViewModel::Hide});
    }

    // Repeating a command just writes the same value again.
    void Show() const { Visibility->SetValue(true); }
    void Hide() const { Visibility->SetValue(false); }
};

} // namespace palq
