#pragma once

#include <memory>
#include <string>

#include "engine/render/Screen.hpp"

namespace palq {

class Engine;

struct WindowOptions {
    std::string title;
    /// The shape that it opens in. It follows the screen when that changes.
    Vec2 screenSize = Screen::kPortrait;
    /// The name of a sprite.
    std::string icon;
};

/// The application's window on the desktop. Its constructor throws, with a message for the user, when there is no
/// display.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Steps the engine in real time, with the player's input and the sound device, and shows its frames and the
    /// storage's notices, until the engine or the player quits.
    void Run(Engine& engine);

private:
    class Loop;

    std::unique_ptr<Loop> loop;
};

} // namespace palq
