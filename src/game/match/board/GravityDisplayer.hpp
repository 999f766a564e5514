#pragma once

#include <bitset>
#include <vector>

#include "engine/motion/KeyCurve.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/rules/MatchDefines.hpp"

namespace palq {

class Board;
class Item;
enum class DROP_DIR;

/// Slides an arrow across its cell the way pieces fall, and passes the ripple on downstream.
class GravityDisplayer : public Component {
public:
    /// While it is false, an idle board shows its arrows again and again.
    static inline Static<bool> useDefaultGravity;

    // Set by the template.
    /// By DROP_DIR.
    std::vector<Sprite> DropDirections;
    Ref<SpriteRenderer> target;
    KeyCurve alphaCurve;
    KeyCurve positionCurve;

    void Play();
    /// Fades the arrow out.
    void Disable();
    void OnClickItem(Ref<Item> item);

    /// Where the slide ends.
    static Vec3 GetDropPosition(DROP_DIR dir);
    static void ClearData() { useDefaultGravity = true; }

private:
    /// The cells that a ripple has come through, so that it dies out in a flow that loops.
    using Trail = std::bitset<MatchDefines::CellCount>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Ripple(Trail trail);
    Routine Show(Trail trail);
    void PassOn(const Trail& trail);
    Routine FadeOut();
    void SetOpacity(float opacity);

    Ref<Board> m_Board;
    Vec3 offset{};
    RoutineHandle AnimationRoutine;
};

} // namespace palq
