/*
 * Holds the layout size and the backdrop in one ScreenState, fetched through PerRun at each call,
 * so that getters and setters work on the same object.
 */
#include "engine/render/Screen.hpp"

#include "engine/core/Statics.hpp"

namespace palq {
namespace {

struct ScreenState {
    Vec2 size = Screen::kPortrait;
    Screen::Backdrop backdrop;
};

} // namespace

Vec2 Screen::Size() {
    return PerRun<ScreenState>().size;
}

void Screen::SetSize(Vec2 size) {
    PerRun<ScreenState>().size = size;
}

const Screen::Backdrop& Screen::CurrentBackdrop() {
    return PerRun<ScreenState>().backdrop;
}

void Screen::SetBackdrop(Backdrop backdrop) {
    PerRun<ScreenState>().backdrop = backdrop;
}

} // namespace palq
