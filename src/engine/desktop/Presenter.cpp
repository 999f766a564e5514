#include "engine/desktop/Presenter.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Art.hpp"
#include "engine/render/Frame.hpp"

namespace palq {
namespace {

/// Each area is a pass over the list, so small ones are joined beyond this many.
constexpr std::size_t kMostAreas = 16;

} // namespace

Presenter::Presenter(const Canvas& target, Vec2 screenSize) : canvas(target), painter(target), backBuffer(target) {
    painter.Sprites().SetScale(LetterboxFor(screenSize).Scale());
    Art::SetTextures(&painter.Sprites());
}

Presenter::~Presenter() {
    Art::SetTextures(nullptr);
}

bool Presenter::Present(bool verticalSync) {
    paintTime = {};
    rests = false;
    BuildFrame(list);
    const Letterbox letterbox = LetterboxFor(Screen::Size());
    const bool isComplete = painter.Prepare(list, letterbox.Scale());
    if (ShouldWaitForArt(isComplete)) {
        return false;
    }
    const PaintPlan::Setting setting{letterbox, Screen::CurrentBackdrop(), painter.TextureRevision()};
    backBuffer.Follow(Pixels(letterbox.WindowSize()));
    const PaintPlan::Job job = plan.Plan(list, setting, backBuffer.Age());
    if (job.damage.IsEmpty()) {
        rests = isComplete && painter.IsSharp();
        return false;
    }

    if (verticalSync != synced) {
        synced = verticalSync;
        SDL_RenderSetVSync(&canvas.SdlRenderer(), verticalSync ? 1 : 0);
    }
    const RealClock::time_point paintStart = RealClock::now();
    if (backBuffer.PaintsWhole()) {
        painter.Paint(list, letterbox, setting.backdrop);
    } else {
        painter.Paint(list, letterbox, setting.backdrop, job, kMostAreas);
    }
    const bool shown = backBuffer.Present(plan.Changed());
    paintTime = RealClock::now() - paintStart;
    // These say when the window's picture may be compared with another, as the tests of the real window do.
    if (shown && painter.IsSharp() && Pixels(letterbox.WindowSize()) != sharpSize) {
        sharpSize = Pixels(letterbox.WindowSize());
        Log::Debug("The window shows a frame of {}x{} with all its art", sharpSize.x, sharpSize.y);
    }
    if (shown && std::exchange(invalidated, false)) {
        Log::Debug("The window was painted anew, as the display asked");
    }
    plan.Shown(list);
    return true;
}

Letterbox Presenter::LetterboxFor(Vec2 screenSize) const {
    Pixels size{1, 1};
    SDL_GetRendererOutputSize(&canvas.SdlRenderer(), &size.x, &size.y);
    return {screenSize, size};
}

// The last frame stays for a moment, in which art from the cache arrives; that looks better than a frame with holes.
// So does the empty window before the first frame, which would otherwise show the backdrop's plain colour first.
bool Presenter::ShouldWaitForArt(bool isComplete) {
    constexpr std::chrono::milliseconds kLongestWait(120);
    if (isComplete) {
        incompleteSince.reset();
        return false;
    }
    incompleteSince = incompleteSince.value_or(RealClock::now());
    return RealClock::now() - *incompleteSince < kLongestWait;
}

} // namespace palq
