#include "engine/desktop/Presenter.hpp"

#include "engine/render/Art.hpp"
#include "engine/render/Frame.hpp"

namespace palq {

Presenter::Presenter(const Canvas& target, Vec2 screenSize) : canvas(target), painter(target) {
    painter.Sprites().SetScale(LetterboxFor(screenSize).Scale());
    Art::SetTextures(&painter.Sprites());
}

Presenter::~Presenter() {
    Art::SetTextures(nullptr);
}

bool Presenter::Present(bool verticalSync) {
    paintTime = {};
    BuildFrame(list);
    const Letterbox letterbox = LetterboxFor(Screen::Size());
    const bool isComplete = painter.Prepare(list, letterbox.Scale());
    const Setting setting{letterbox, Screen::CurrentBackdrop(), painter.Sprites().Revision()};
    if (ShouldWaitForArt(isComplete) || (setting == shownSetting && list == shownList)) {
        return false;
    }

    if (verticalSync != synced) {
        synced = verticalSync;
        SDL_RenderSetVSync(&canvas.SdlRenderer(), verticalSync ? 1 : 0);
    }
    const RealClock::time_point paintStart = RealClock::now();
    painter.Paint(list, letterbox, setting.backdrop);
    SDL_RenderPresent(&canvas.SdlRenderer());
    paintTime = RealClock::now() - paintStart;
    shownSetting = setting;
    std::swap(list, shownList);
    return true;
}

Letterbox Presenter::LetterboxFor(Vec2 screenSize) const {
    Pixels size{1, 1};
    SDL_GetRendererOutputSize(&canvas.SdlRenderer(), &size.x, &size.y);
    return {screenSize, size};
}

// The last frame stays for a moment, in which art from the cache arrives; that looks better than a frame with holes.
bool Presenter::ShouldWaitForArt(bool isComplete) {
    constexpr std::chrono::milliseconds kLongestWait(120);
    if (isComplete) {
        incompleteSince.reset();
        return false;
    }
    incompleteSince = incompleteSince.value_or(RealClock::now());
    return shownSetting && RealClock::now() - *incompleteSince < kLongestWait;
}

} // namespace palq
