// The baseline that the game's start is measured against: a bare SDL window, opened as the game opens its own (the
// same renderer, the same share of the display), that presents one cleared frame and waits to be closed. It is the
// one program outside the engine that includes SDL, since it must owe nothing to the engine.

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

namespace {

constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;

/// The portrait screen fitted into most of the display, as the game's window is.
SDL_Point SizeToFit() {
    constexpr float kShareOfWidth = 0.8f;
    constexpr float kShareOfHeight = 0.9f;
    SDL_Rect usable{0, 0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = SDL_min(usable.w * kShareOfWidth / kScreenWidth, usable.h * kShareOfHeight / kScreenHeight);
    return {static_cast<int>(kScreenWidth * scale), static_cast<int>(kScreenHeight * scale)};
}

int Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

} // namespace

int main(int /*argc*/, char** /*argv*/) {
    constexpr Uint8 kCream = 0xf4;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Fail("No video");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    const SDL_Point size = SizeToFit();
    SDL_Window* window = SDL_CreateWindow("Empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        return Fail("No window");
    }
    SDL_SetRenderDrawColor(renderer, kCream, kCream, kCream, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "info: Showed the first frame\n");

    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
