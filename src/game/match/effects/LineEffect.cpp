/*
 * Draws blasts by stretching sprites in place or by sliding a mirrored pair of shots outwards, all
 * with tweens. Each effect first places the whole object, then switches its sprites on, and
 * callbacks hide them when their sequence ends. The time until the return to the pool is set apart
 * from the tweens, so the two must be kept in step by hand.
 */
#include "game/match/effects/LineEffect.hpp"

#include <array>

#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"

namespace palq {
namespace {

constexpr float kLineDepth = -1.5f;
constexpr float kBigDepth = -2.5f;

/// The first shot of a pair; the second is its mirror image.
struct ShotPair {
    // Index in m_LineShotBig; the mirrored shot is the entry after it.
    int firstShot;
    // Diagonals are not normalised, so their gap and travel count along each axis.
    Vec2 heading;
    float degrees;
    bool isDiagonal;
};

/// By LineType.
constexpr std::array<ShotPair, 4> kShotPairs{
    {{0, {-1, 0}, 90, false}, {2, {0, 1}, 0, false}, {0, {-1, 1}, 45, true}, {2, {1, 1}, -45, true}}};

Callback<> Hide(SceneObject& object) {
    return {&object, [&object] { object.SetActive(false); }};
}

} // namespace

Sprite LineEffect::SpriteOf(ColorType color) const {
    if (color == ColorType::None) {
        return m_ListLineSpr.at(Random::ForLooks().Range(0, kColorCount));
    }
    // The colour numbered 1 has its sprite at index 0. Anything beyond ORANGE gets an empty
    // sprite.
    return color <= ColorType::ORANGE ? m_ListLineSpr.at(ToInt(color) - 1) : Sprite();
}

void LineEffect::Stretch(Vec3 pos, ColorType color, std::initializer_list<Ref<SpriteRenderer>> lines, float to,
                         float seconds) {
    constexpr float kSecondsOutOfPool = 1;
    Reset({pos.x, pos.y, kLineDepth});
    const Sprite sprite = SpriteOf(color);
    for (const Ref<SpriteRenderer>& line : lines) {
        SceneObject& object = line->Object();
        line->Sprite = sprite;
        // An earlier use left the line faded out and scaled to 0, so both are put back before it
        // shows.
        line->Color = Color::White();
        object.SetLocalScale(1);
        object.SetActive(true);
        // With `seconds` at 1, the line grows from 0 to 1, fades from 0.5 to 1, and is then shrunk
        // to 0 and hidden.
        Sequence(object)
            .Append(Tween::ScaleY(object, to, seconds).Ease(Ease::Linear))
            .Insert(seconds / 2, Tween::Fade(line, 0, seconds / 2).Ease(Ease::Linear))
            .AppendCallback({&object, [&object] { object.SetLocalScale(0); }})
            .OnComplete(Hide(object));
    }
    // Fixed, and not derived from `seconds`: a stretch longer than this would still be running
    // when the object is returned.
    SetRestoreTime(kSecondsOutOfPool);
}

void LineEffect::LineCEffect(Vec3 pos, ColorType color, bool bonus) {
    // Close to the square root of 2, the ratio of a square's diagonal to its side.
    constexpr float kDiagonalFactor = 1.4f;
    Stretch(pos, color, {LineCL, LineCR}, kDiagonalFactor * (bonus ? scale_y_bonus : scale_y),
            bonus ? scale_time_bonus : scale_time);
}

void LineEffect::CombineBrust_Sprite(Vec3 pos, bool cross) {
    Reset({pos.x, pos.y, kBigDepth});
    LineBig_Sprite->SetActive(true);
    LineBig_Sprite->SetLocalEulerAngles({0, 0, cross ? 45 : 0});
    LineBig_Sprite->SetLocalScale(1);
    // The sprite is hidden after 0.14 + 1 + 0.1 = 1.24 seconds.
    Sequence(LineBig_Sprite)
        .AppendInterval(0.14f)
        .Append(Tween::Scale(LineBig_Sprite, 1.5f, 1).Ease(Ease::OutQuart))
        .AppendInterval(0.1f)
        .OnComplete(Hide(*LineBig_Sprite));
}

void LineEffect::LineShotBigEffect(Vec3 pos, ColorType color, LineType line) {
    constexpr float kSecondsOutOfPool = 1.5f;
    constexpr float kStartDepth = 1.5f;
    constexpr float kDiagonalEndDepth = -1;

    Reset({pos.x, pos.y, kBigDepth});
    // Set before the check below, so that a line outside the four types still goes back to the
    // pool.
    SetRestoreTime(kSecondsOutOfPool);
    if (line < LineType::LineX || line > LineType::CrossRT) {
        return;
    }

    const ShotPair& pair = kShotPairs.at(ToInt(line));
    const Sprite sprite = SpriteOf(color);
    const Sequence slide(*this);
    for (const int second : {0, 1}) {
        SpriteRenderer& shot = *m_LineShotBig.at(pair.firstShot + second);
        const Vec2 heading = second ? -pair.heading : pair.heading;
        // Measured from the centre and not from the gap. By default, LineX sends the first shot
        // from x = -1.3 to -7 and the second, turned by half a circle, from 1.3 to 7.
        const Vec3 end{heading * shotmove, pair.isDiagonal ? kDiagonalEndDepth : kStartDepth};
        shot.Sprite = sprite;
        shot.Object().SetActive(true);
        shot.Object().SetLocalPosition({heading * (pair.isDiagonal ? shotBig_gap2 : shotBig_gap), kStartDepth});
        shot.Object().SetEulerAngles({0, 0, second ? pair.degrees - 180 : pair.degrees});
        // Inserted at 0, so that both shots slide together instead of one after the other.
        slide.Insert(0, Tween::LocalMove(shot.Object(), end, shottime).Ease(Ease::Linear))
            .AppendCallback(Hide(shot.Object()));
    }
    if (line == LineType::CrossLT) {
        slide.AppendCallback(Hide(*LineBig_Sprite));
    }
}

} // namespace palq
