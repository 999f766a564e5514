#pragma once

#include "engine/core/Math.hpp"
#include "toolkit/tween/EaseAnim.hpp"

namespace palq::toolkit {

enum class WinAnimType { AlphaFade, Move, Scale };

/// A place for a window's panel: against an edge of the window, from outside or from inside, or another.
enum class Position {
    LeftMiddleOut,
    RightMiddleOut,
    MiddleBottomOut,
    MiddleTopOut,
    LeftMiddleIn,
    RightMiddleIn,
    MiddleBottomIn,
    MiddleTopIn,
    CustomPosition,
    AsIs,
    Center
};

/// What a panel grows out of and shrinks into: its middle, one of its middle lines, or an edge.
enum class ScaleType { CenterXY, CenterX, CenterY, Top, Bottom, Left, Right };

struct FadeAnim {
    float time = 0.2f;
};

struct MoveAnim {
    /// On the way out, AsIs is where the panel came in from.
    Position toPosition = Position::AsIs;
    float time = 0.2f;
    /// In the world.
    Vec3 customPosition{};
    /// On the way in, the custom position is that of the window's mask.
    bool useMask = false;
};

struct ScaleAnim {
    ScaleType scaleType = ScaleType::CenterXY;
    float time = 0.2f;
};

/// Where a window's panel starts, and how it comes and goes.
struct WindowOpions {
    WindowOpions() = default;
    WindowOpions(MoveAnim in, MoveAnim out)
        : inAnim(WinAnimType::Move), outAnim(WinAnimType::Move), inMoveAnim(in), outMoveAnim(out) {}
    WindowOpions(ScaleAnim in, ScaleAnim out)
        : inAnim(WinAnimType::Scale), outAnim(WinAnimType::Scale), inScaleAnim(in), outScaleAnim(out) {}
    WindowOpions(FadeAnim in, FadeAnim out) : inFadeAnim(in), outFadeAnim(out) {}

    WinAnimType inAnim = WinAnimType::AlphaFade;
    WinAnimType outAnim = WinAnimType::AlphaFade;
    MoveAnim inMoveAnim;
    MoveAnim outMoveAnim;
    ScaleAnim inScaleAnim;
    ScaleAnim outScaleAnim;
    FadeAnim inFadeAnim;
    FadeAnim outFadeAnim;
    /// Off the screen unless it is changed, which suits only a panel that moves in.
    Position instantiatePosition = Position::LeftMiddleOut;
    /// For a custom instantiatePosition; in the world.
    Vec2 position{};
    EaseAnim inEase = EaseAnim::EaseLinear;
    EaseAnim outEase = EaseAnim::EaseLinear;
};

} // namespace palq::toolkit
