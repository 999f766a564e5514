#pragma once

#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// Shows sprites one after another while it is enabled. One that does not loop disables itself when it has run out.
class SpriteAnimation : public Component {
public:
    std::vector<Sprite> Frames;
    float FramesPerSecond = 20;
    bool Loop = true;
    /// Where the frames go; when empty, to the SpriteRenderer of its own object.
    Callback<Sprite> Show;

    /// Enables it. One that has run out begins again.
    void Play();
    void Pause() { SetEnabled(false); }
    /// Shows the first frame.
    void ResetToBeginning();
    /// Shows that frame, and goes on from there.
    void SkipTo(int frame);
    bool IsPlaying() const { return IsEnabled(); }

private:
    void OnFrame() override;
    void ShowFrame(std::size_t index);
    std::size_t FramesGone() const;

    double time = 0;
};

} // namespace palq
