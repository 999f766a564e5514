#pragma once

#include <deque>
#include <optional>

#include "engine/render/Damage.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/Screen.hpp"

namespace palq {

/// Decides for each frame what of a window to paint: nothing when it would look as the last one shown, the whole
/// window when anything but the list has changed, and otherwise only where the list has. A back buffer that holds an
/// older frame than the last gets what changed since that one too.
class PaintPlan {
public:
    /// All but the list that decides what a frame looks like.
    struct Setting {
        Letterbox letterbox;
        Screen::Backdrop backdrop;
        int textureRevision = 0;

        bool operator==(const Setting&) const = default;
    };

    /// What to paint of the list over a back buffer that holds the frame shown `age` frames ago, where 0 is a back
    /// buffer of which nothing is known. Empty when there is nothing to paint.
    Damage Plan(const DrawList& list, const Setting& setting, int age);
    /// The list that was last planned has been shown. It is kept, and `list` gets the one before, for its memory.
    void Shown(DrawList& list);
    /// The window has lost its picture.
    void Forget() { shown.reset(); }

    /// Where the frame that was last planned differs from the one shown before it.
    const Damage& Changed() const { return changed; }

private:
    /// As many frames as a back buffer is likely to be behind.
    static constexpr std::size_t kKeptFrames = 4;

    std::optional<Setting> shown;
    DrawList shownList;
    std::optional<Setting> planned;
    Damage changed;
    /// What changed in each of the last frames shown, the newest first.
    std::deque<Damage> history;
};

} // namespace palq
