#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/match/board/BaseRestore.hpp"

namespace palq {

enum class LineType { LineX, LineY, CrossLT, CrossRT };

/// Draws line, cross and wide blasts with stretching and sliding sprites, as an alternative to FXProjectile.
class LineEffect : public BaseRestore {
public:
    // Set by the template.
    /// One for each colour.
    std::vector<Sprite> m_ListLineSpr;
    Ref<SpriteRenderer> LineX;
    Ref<SpriteRenderer> LineY;
    Ref<SpriteRenderer> LineCL;
    Ref<SpriteRenderer> LineCR;
    Ref<SceneObject> LineBig_Sprite;
    /// Two pairs.
    std::vector<Ref<SpriteRenderer>> m_LineShotBig;
    /// How long a line grows, and in how many seconds.
    float scale_y = 1;
    float scale_time = 1;
    float scale_y_bonus = 1;
    float scale_time_bonus = 1;
    /// How far a shot slides, and in how many seconds.
    float shotmove = 7;
    float shottime = 0.8f;
    /// How far from the centre a straight shot begins, and a diagonal one along each axis.
    float shotBig_gap = 1.3f;
    float shotBig_gap2 = 0.9f;

    void Reset(Vec3 pos) { Object().SetPosition(pos); }
    void LineXEffect(Vec3 pos, ColorType color) { Stretch(pos, color, {LineX}, scale_y, scale_time); }
    void LineYEffect(Vec3 pos, ColorType color) { Stretch(pos, color, {LineY}, scale_y, scale_time); }
    void LineCEffect(Vec3 pos, ColorType color, bool bonus);
    /// Does not return the object to the pool.
    void CombineBrust_Sprite(Vec3 pos, bool cross);
    void LineShotBigEffect(Vec3 pos, ColorType color, LineType line);

private:
    Sprite SpriteOf(ColorType color) const;
    void Stretch(Vec3 pos, ColorType color, std::initializer_list<Ref<SpriteRenderer>> lines, float to, float seconds);
};

} // namespace palq
