/*
 * Translates one SDL event at a time into the engine's own input event, and keeps no state between
 * calls. The event's type picks the branch; buttons and keys are then looked up, and whatever has
 * no counterpart comes back as an empty optional. Pointer positions pass through the letterbox on
 * their way from the window to the screen.
 */
#include "engine/desktop/PlayerInput.hpp"

namespace palq {
namespace {

// Several codes may share one key: the keypad's Enter counts as Return, and the right Control and
// Shift as the left ones. Letters are left to the arithmetic in ToKey.
constexpr std::array<std::pair<SDL_Keycode, Key>, 16> kNamedKeys{{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKQUOTE, Key::BackQuote},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::LeftControl},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::LeftShift},
    {SDLK_F1, Key::F1},
}};

std::optional<Key> ToKey(SDL_Keycode code) {
    // Relies on A to Z standing in the same unbroken order in both enumerations: SDLK_c lies 2
    // past SDLK_a, and so becomes Key::A + 2, which is Key::C.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    const auto found = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == kNamedKeys.end() ? std::nullopt : std::optional(found->second);
}

std::optional<PointerButton> ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return PointerButton::Left;
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    default:
        return std::nullopt;
    }
}

// Pixel (10, 20) gives (10.5, 20.5), its centre rather than its corner.
Vec2 MiddleOfPixel(int x, int y) {
    return Vec2(x, y) + 0.5f;
}

std::optional<input::Event> FromButton(const SDL_MouseButtonEvent& event, const Letterbox& letterbox) {
    const std::optional<PointerButton> button = ToButton(event.button);
    if (!button) {
        return std::nullopt;
    }
    // Answered before the check of the area, so that a button pressed on the screen and let go
    // over the bars does not stay held.
    if (event.state == SDL_RELEASED) {
        return input::Release{*button};
    }
    // What lies beyond the screen's edge is hidden by the bars, and must not be pressed through them.
    const Vec2 point = MiddleOfPixel(event.x, event.y);
    if (!letterbox.Area().Contains(point)) {
        return std::nullopt;
    }
    return input::Press{letterbox.ToScreen(point), *button};
}

std::optional<input::Event> FromKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    if (!key) {
        return std::nullopt;
    }
    // Repeats are not filtered here; a held key yields a further KeyDown each time.
    if (event.state == SDL_RELEASED) {
        return input::KeyUp{*key};
    }
    return input::KeyDown{*key};
}

} // namespace

std::optional<input::Event> ToPlayerInput(const SDL_Event& event, const Letterbox& letterbox) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return input::Move{letterbox.ToScreen(MiddleOfPixel(event.motion.x, event.motion.y))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FromButton(event.button, letterbox);
    case SDL_MOUSEWHEEL:
        // May be a fraction of a step, as smooth wheels and touchpads send.
        return input::Wheel{event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FromKey(event.key);
    case SDL_TEXTINPUT:
        return input::Text{event.text.text};
    default:
        return std::nullopt;
    }
}

} // namespace palq
