#include "engine/desktop/Window.hpp"

#include <numeric>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/desktop/Allocator.hpp"
#include "engine/desktop/Desktop.hpp"
#include "engine/desktop/FramePacer.hpp"
#include "engine/desktop/PlayerInput.hpp"
#include "engine/desktop/Presenter.hpp"
#include "engine/render/SpriteRasteriser.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Storage.hpp"

namespace palq {
namespace {

using RealClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

/// The size at which a screen fills most of a display, leaving room for the window's frame. It is of the screen's own
/// shape in whole pixels where it can be, so that the picture is scaled alike both ways.
Pixels SizeToFit(Vec2 screenSize, int display) {
    constexpr Vec2 kShareOfDisplay{0.8f, 0.9f};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return screenSize;
    }
    const Pixels fitted(Letterbox(screenSize, Vec2(usable.w, usable.h) * kShareOfDisplay).Area().Size());
    const Pixels shape(glm::round(screenSize));
    const Pixels unit = shape / std::max(std::gcd(shape.x, shape.y), 1);
    const int times = std::min(fitted.x / unit.x, fitted.y / unit.y);
    return times > 0 ? unit * times : fitted;
}

void SetIcon(SDL_Window& window, Sprite sprite) {
    constexpr int kSide = 128;
    constexpr int kBits = 32;
    Bitmap icon = SpriteRasteriser().Rasterise(*sprite.Record(), Pixels(kSide));
    // A desktop wants straight alpha.
    for (std::uint32_t& pixel : icon.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const auto straight = [&](int shift) { return ((pixel >> shift) & 0xff) * 255 / std::max(alpha, 1U) << shift; };
        pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
    }
    const SdlOwned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), kSide, kSide, kBits, kSide * kBits / CHAR_BIT, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(&window, surface.get());
}

} // namespace

class Window::Loop : public Referable {
public:
    explicit Loop(const WindowOptions& options)
        : title(options.title),
          shape(options.screenSize),
          icon(options.icon),
          canvas(title, SizeToFit(shape, 0)),
          presenter(canvas, shape) {
        constexpr int kSmallestSide = 240;
        SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    }

    void Run(Engine& engine) {
        PerRun<Audio>().Attach(OpenAudioDevice());
        SDL_ShowWindow(window);
        while (!engine.IsQuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
                Handle(event, engine);
            }
            FollowFocus(engine);
            if (asleep) {
                Doze(engine);
            } else {
                Advance(engine);
            }
        }
        Log::Info(
            "Painted {} frames. The slowest took {:.1f} ms before painting, and {} took longer than a step; the "
            "slowest painting took {:.1f} ms",
            paintedFrames, slowestWork, slowFrames, slowestPainting);
    }

private:
    void Handle(const SDL_Event& event, Engine& engine) {
        if (event.type == SDL_QUIT) {
            // A held close is answered in a frame, which a sleeping window would not step, so it is shown again.
            if (!engine.RequestClose()) {
                SDL_RestoreWindow(window);
                SDL_RaiseWindow(window);
            }
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        } else if (!asleep || focused || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYUP) {
            Pixels size{};
            SDL_GetWindowSize(window, &size.x, &size.y);
            if (std::optional<input::Event> action = ToPlayerInput(event, Letterbox(Screen::Size(), size))) {
                Input::Post(std::move(*action));
            }
        }
    }

    void HandleWindowEvent(Uint8 what) {
        windowChanged = true;
        switch (what) {
        // As the display tells them, also where one undoes the other before the loop sees either: the tests of the
        // real window act on these.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            restLogged = false;
            Log::Debug("The window has the focus");
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            Log::Debug("The window lost the focus");
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            presenter.Invalidate();
            break;
        default:
            break;
        }
    }

    bool IsMinimised() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

    void FollowFocus(Engine& engine) {
        const bool shouldSleep = (!focused || IsMinimised()) && !engine.RunInBackground;
        if (shouldSleep == asleep) {
            return;
        }
        asleep = shouldSleep;
        restLogged = false;
        engine.SetPaused(PauseReason::FocusLost, asleep);
        // The pause hooks save, and no frame follows to commit it.
        Storage::Current().Commit();
        lastTick = RealClock::now();
    }

    /// Wakes now and then only to show art that has arrived, or the window at a new size or uncovered. What the
    /// display asked for is drawn as soon as drawings are due again, not after a whole nap.
    void Doze(const Engine& engine) {
        using Milliseconds = std::chrono::milliseconds;
        constexpr Milliseconds kNap(500);
        constexpr Milliseconds kBetweenDrawings(100);
        const RealClock::duration sinceDrawing = RealClock::now() - lastTick;
        if (sinceDrawing >= kBetweenDrawings) {
            lastTick = RealClock::now();
            windowChanged = false;
            Guarded("Drawing", [&] { Draw(engine); });
        }
        const Milliseconds wait =
            windowChanged ? std::chrono::ceil<Milliseconds>(kBetweenDrawings - sinceDrawing) : kNap;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(wait, Milliseconds(1), kNap).count()));
    }

    void Advance(Engine& engine) {
        const RealClock::time_point now = RealClock::now();
        const int steps = pacer.TakeSteps(RealSeconds(now - std::exchange(lastTick, now)).count());
        const double sinceActed = RealSeconds(now - lastActed).count();
        const int rate = FramePacer::DrawingRate(engine.TargetFrameRate, sinceActed);
        engine.IdleLoopRate = FramePacer::IdleLoopRate(sinceActed);
        const bool drawLast = pacer.TakeDrawing(steps, rate);
        for (int step = 1; step <= steps && !engine.IsQuitRequested(); ++step) {
            engine.Step(step == steps && drawLast ? Callback<>(this, [this, &engine] { Draw(engine); }) : Callback<>());
            if (Input::PlayerActed()) {
                lastActed = RealClock::now();
            }
        }
        FollowScreenShape();
        if (steps > 0 && drawLast) {
            TimeFrame(RealClock::now() - now);
        }
        std::this_thread::sleep_until(now + RealSeconds(pacer.SecondsToNextStep()));
    }

    void Draw(const Engine& engine) {
        if (IsMinimised()) {
            return;
        }
        const bool painted = presenter.Present(engine.VerticalSync);
        if (painted && paintedFrames++ == 0) {
            Log::Info("Showed the first frame");
            if (icon) {
                Guarded("The window's icon", [&] { SetIcon(*window, icon); });
            }
        }
        // Once per rest, and again after anything that it paints while it sleeps, so that the window's picture may be
        // taken then, as the tests of the real window do.
        restLogged = restLogged && !painted;
        if (asleep && !restLogged && presenter.Rests()) {
            restLogged = true;
            Log::Debug("The window rests without the focus, and shows its last frame");
        }
    }

    /// Keeps the figures of the frames whose work, before painting, took longer than a step: the player sees those
    /// stutter whatever the graphics card.
    void TimeFrame(RealClock::duration took) {
        using Milliseconds = std::chrono::duration<double, std::milli>;
        const double painting = Milliseconds(presenter.PaintTime()).count();
        const double work = Milliseconds(took).count() - painting;
        if (work > kFrameSeconds * 1000) {
            ++slowFrames;
            Log::Info("A frame took {:.1f} ms before painting, and {:.1f} ms to paint", work, painting);
        }
        slowestWork = std::max(slowestWork, work);
        slowestPainting = std::max(slowestPainting, painting);
    }

    void FollowScreenShape() {
        // Until its first scene has been built, the screen's size is not yet the application's.
        if (shape == Screen::Size() || Scenes::ActiveName().empty()) {
            return;
        }
        shape = Screen::Size();
        if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) == 0) {
            const int display = SDL_GetWindowDisplayIndex(window);
            const Pixels size = SizeToFit(shape, display);
            const int centered = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
            SDL_SetWindowSize(window, size.x, size.y);
            SDL_SetWindowPosition(window, centered, centered);
        }
    }

    std::string title;
    Vec2 shape;
    /// Drawn once the first frame is up, so as not to keep it waiting.
    Sprite icon;
    Canvas canvas;
    SDL_Window* window = &canvas.SdlWindow();
    Presenter presenter;

    FramePacer pacer;
    RealClock::time_point lastTick = RealClock::now();
    /// A move of the pointer that nothing hears is no acting (Input::PlayerActed).
    RealClock::time_point lastActed = RealClock::now();
    /// A window that never had the focus has not lost it.
    bool focused = true;
    bool asleep = false;
    /// The window's rest has been logged since it last painted, fell asleep or gained the focus.
    bool restLogged = false;
    /// The display has told of a change to the window since the last drawing.
    bool windowChanged = false;
    int paintedFrames = 0;
    int slowFrames = 0;
    double slowestWork = 0;
    double slowestPainting = 0;
};

Window::Window(const WindowOptions& options) {
    SetUpAllocatorForFrames();
    VideoSystem::Start(VideoSystem::Kind::Display);
    loop = std::make_unique<Loop>(options);
    Desktop::hasWindow = true;
}

Window::~Window() {
    Desktop::hasWindow = false;
}

void Window::Run(Engine& engine) {
    loop->Run(engine);
}

} // namespace palq
