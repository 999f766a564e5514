#pragma once

#include <string>
#include <variant>

#include "engine/core/Callback.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Math.hpp"

namespace palq {

PALQ_ENUM(PointerButton, Left, Right, Middle);

/// Escape is also the back key.
PALQ_ENUM(Key, Escape, Return, Backspace, Tab, Space, BackQuote, Left, Right, Up, Down, LeftControl, LeftShift, F1, //
          A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

/// What a player does. Positions are screen points: layout pixels from the lower left corner.
namespace input {

struct Move {
    Vec2 position{};
};
struct Press {
    Vec2 position{};
    PointerButton button = PointerButton::Left;
};
/// Happens where the pointer last was.
struct Release {
    PointerButton button = PointerButton::Left;
};
/// Steps are positive away from the player, which scrolls up.
struct Wheel {
    float steps = 0;
};
/// Sent again while the key repeats.
struct KeyDown {
    Key key;
};
struct KeyUp {
    Key key;
};
struct Text {
    std::string characters;
};

using Event = std::variant<Move, Press, Release, Wheel, KeyDown, KeyUp, Text>;

} // namespace input

/// The mouse and the keyboard: one queue that the window, tools and tests all feed, and their state in this frame.
class Input {
public:
    /// A frame takes the waiting events up to its first press or release, so that even the shortest tap is seen held.
    static void Post(input::Event event);
    /// Posts a press and a release, which take two frames.
    static void PostTap(Vec2 position, PointerButton button = PointerButton::Left);
    static void PostKeyStroke(Key key);
    static bool HasWaitingEvents();

    static Vec2 PointerPosition();
    static bool IsHeld(PointerButton button);
    static bool WentDown(PointerButton button);
    /// The steps that the wheel turned in this frame.
    static float Wheel();

    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    /// The characters typed in this frame, with "\r" for Return and "\b" for Backspace.
    static const std::string& TypedText();

    /// Whether the player did anything in this frame but move the pointer, with no button held, over what does not
    /// read hover. Only acting keeps the window drawing at its full rate: a hand resting on the mouse is not playing.
    static bool PlayerActed();

    /// For as long as its receiver lives, the latest catcher gets the keys that go down, and nothing else sees them.
    static void CatchKeys(Callback<Key> catcher);

private:
    friend class Engine;

    static void RunFrame();
};

} // namespace palq
