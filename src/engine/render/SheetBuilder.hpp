#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/ArtCatalog.hpp"
#include "engine/render/ShelfPacker.hpp"

namespace palq {

class SpriteRasteriser;

/// One sheet being rasterised at one scale. Read its results only once it is done.
class SheetBuild {
public:
    /// Uses a smaller scale where the sheet would be wider or higher than `longestSide`.
    SheetBuild(const ArtSheet& sheet, float scale, int longestSide);

    bool IsDone() const { return done; }
    void WaitUntilDone() const { done.wait(false); }
    float Progress() const { return static_cast<float>(finished) / static_cast<float>(sprites.size()); }

    /// By the sprites' indices in their sheet.
    std::vector<Placement> Placements;
    /// The picture, followed for an atlas by ever smaller copies of it.
    std::vector<Bitmap> Levels;
    /// For each sprite, why it could not be drawn; "" when it could.
    std::vector<std::string> Failures;

private:
    friend class SheetBuilder;

    void Pack(float scale);
    Pixels RoomFor(Pixels pixels) const;
    void Rasterise(std::size_t index, SpriteRasteriser& rasteriser);

    std::vector<const SpriteRecord*> sprites;
    int border;
    Pixels size{};
    std::once_flag allocated;
    /// Guarded by the builder's mutex.
    std::size_t handedOut = 0;
    std::atomic<std::size_t> finished = 0;
    std::atomic<bool> done = false;
};

/// The worker threads that carry out sheet builds. A build that nobody holds any longer is given up.
class SheetBuilder {
public:
    SheetBuilder();
    SheetBuilder(const SheetBuilder&) = delete;
    SheetBuilder& operator=(const SheetBuilder&) = delete;
    ~SheetBuilder();

    void Enqueue(const std::shared_ptr<SheetBuild>& build);
    /// Moves a build to the head of the queue.
    void Hurry(const std::shared_ptr<SheetBuild>& build);

private:
    struct Task {
        std::shared_ptr<SheetBuild> build;
        std::size_t first = 0;
        std::size_t end = 0;
        bool stopping = false;
    };

    /// Waits for work when `waiting`. Has no build when there is nothing to do, or when the thread is to end.
    Task NextTask(bool waiting);
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::weak_ptr<SheetBuild>> queue;
    bool stopping = false;
    std::vector<std::jthread> threads;
};

} // namespace palq
