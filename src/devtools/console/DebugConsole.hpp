#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/TextList.hpp"

namespace palq {

/// An overlay that lists the log and runs named commands. Until it is switched on it shows nothing, reads no key and
/// collects no log.
class DebugConsole : public Component {
public:
    static inline Ref<DebugConsole> Instance;

    // Set by the scene.
    /// Draws the console, and the small button that opens it.
    Ref<Camera> Canvas;
    Ref<SceneObject> Window;
    Ref<ui::TextList> Lines;
    Ref<ui::TextField> CommandLine;

    void SwitchOn();
    /// Opens or closes the window, as the backquote key does.
    void Toggle();

    /// Takes the place of an earlier command of that name.
    void AddCommand(std::string name, std::string description, Callback<> action);
    /// For a name that it does not know, it lists those that it does and answers false.
    bool Execute(const std::string& line);

private:
    struct Command {
        std::string name;
        std::string description;
        Callback<> action;
    };

    void OnCreate() override;
    void OnFrame() override;
    void Submit(const std::string& line);
    void ListNewLines();

    std::vector<Command> commands;
    std::optional<LogReader> log;
};

} // namespace palq
