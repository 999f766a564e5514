#pragma once

#include "game/match/board/BaseRestore.hpp"

namespace palq {

class SpriteAnimation;

/// Plays its object's sprite animation once at a place, and then returns to the pool.
class SprAnimManager : public BaseRestore {
public:
    void Play(Vec3 pos);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SpriteAnimation> spranim;
};

} // namespace palq
