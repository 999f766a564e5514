#include "support/SwapChain.hpp"

#include <random>

#include "engine/render/Frame.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/render/Painter.hpp"

namespace palq {

class SwapChain::Chain {
public:
    Chain(Pixels window, Kind kind) : chainKind(kind), canvasSize(window), canvas("", window) {}

    /// Paints what the cameras see now over the next back buffer of a window of that size, and shows it unless the
    /// plan finds nothing to paint. Returns what the window shows then.
    Snapshot Paint(Pixels window) {
        constexpr std::size_t kMostAreas = 16;
        DrawList list;
        BuildFrame(list);
        const Letterbox letterbox(Screen::Size(), Vec2(window));
        painter.Prepare(list, letterbox.Scale());
        painter.Sprites().Wait();
        painter.Prepare(list, letterbox.Scale());
        if (window != size) {
            // A driver makes the buffers anew at the window's size, and knows nothing of what they hold.
            size = window;
            buffers.assign(static_cast<std::size_t>(chainKind.buffers), {});
            front.reset();
            target = window != canvasSize ? Texture(canvas.SdlRenderer(), window, SDL_TEXTUREACCESS_TARGET) : Texture();
        }
        const std::size_t next = NextBuffer();
        Buffer& buffer = buffers[next];
        const int age = chainKind.tellsAge && buffer.shownAt ? shownFrames - *buffer.shownAt : 0;
        if (!chainKind.tellsAge || !buffer.shownAt) {
            buffer.picture = Noise();
        }
        SDL_Renderer& renderer = canvas.SdlRenderer();
        SDL_SetRenderTarget(&renderer, target.Get());
        Load(buffer.picture);
        const PaintPlan::Job job =
            plan.Plan(list, {letterbox, Screen::CurrentBackdrop(), painter.TextureRevision()}, age);
        if (job.damage.IsEmpty()) {
            SDL_SetRenderTarget(&renderer, nullptr);
            return Shown();
        }
        ages.push_back(age);
        painter.Paint(list, letterbox, Screen::CurrentBackdrop(), job, kMostAreas);
        buffer.picture = Read();
        buffer.shownAt = shownFrames++;
        front = next;
        plan.Shown(list);
        return Shown();
    }

    /// Where the runs that stay on top hid what changed under them, as the cover was last filled.
    const std::optional<Damage>& HiddenByCover() const { return painter.Cover(); }
    /// The parts of what changed that the last frame painted from a plain opaque quad up.
    std::span<const PixelArea> HeldByQuads() const { return painter.HeldByQuads(); }
    /// The age that the plan was told for each frame that was shown.
    const std::vector<int>& Ages() const { return ages; }

private:
    struct Buffer {
        Bitmap picture;
        /// The number of the frame that it showed last, counted over those shown.
        std::optional<int> shownAt;
    };

    std::size_t NextBuffer() {
        const std::size_t count = buffers.size();
        if (chainKind.order == Order::InTurn || count == 1 || !front) {
            return static_cast<std::size_t>(shownFrames) % count;
        }
        const std::size_t other = std::uniform_int_distribution<std::size_t>(1, count - 1)(random);
        return (*front + other) % count;
    }

    /// What a buffer that no frame was painted on holds: anything, so that what is left of it shows.
    Bitmap Noise() {
        Bitmap noise(size);
        std::ranges::generate(noise.pixels, [this] { return 0xff000000 | (random() & 0xffffff); });
        return noise;
    }

    /// Puts the pixels on the current target, as they are.
    void Load(const Bitmap& picture) {
        SDL_Renderer& renderer = canvas.SdlRenderer();
        const Texture pixels(renderer, std::span(&picture, 1));
        SDL_SetTextureBlendMode(pixels.Get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(pixels.Get(), SDL_ScaleModeNearest);
        SDL_RenderCopy(&renderer, pixels.Get(), nullptr, nullptr);
    }

    /// What was painted on the current target, after which the renderer paints on the window again.
    Bitmap Read() {
        Bitmap bitmap = canvas.Read({0, 0}, size);
        SDL_SetRenderTarget(&canvas.SdlRenderer(), nullptr);
        return bitmap;
    }

    Snapshot Shown() const {
        if (!front) {
            return {size.x, size.y, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y)};
        }
        const Bitmap& picture = buffers[*front].picture;
        return {picture.size.x, picture.size.y, picture.pixels};
    }

    Kind chainKind;
    Pixels canvasSize;
    Canvas canvas;
    Painter painter{canvas};
    PaintPlan plan;
    Pixels size{};
    Texture target;
    std::vector<Buffer> buffers;
    std::optional<std::size_t> front;
    int shownFrames = 0;
    std::vector<int> ages;
    std::mt19937 random{43};
};

SwapChain::SwapChain(Pixels window, Kind kind) {
    VideoSystem::Start(VideoSystem::Kind::Offscreen);
    chain = std::make_unique<Chain>(window, kind);
}

SwapChain::~SwapChain() = default;

Snapshot SwapChain::Paint(Pixels window) {
    return chain->Paint(window);
}

const std::optional<Damage>& SwapChain::HiddenByCover() const {
    return chain->HiddenByCover();
}

std::span<const PixelArea> SwapChain::HeldByQuads() const {
    return chain->HeldByQuads();
}

const std::vector<int>& SwapChain::Ages() const {
    return chain->Ages();
}

} // namespace palq
