#pragma once

#include <vector>

#include "engine/motion/Keys.hpp"
#include "engine/render/Renderer.hpp"

namespace palq {

/// One value, or two between which each particle takes its own at random.
template <class T>
struct Varying {
    Varying(T both = {}) : min(both), max(both) {}
    Varying(T low, T high) : min(low), max(high) {}

    T At(float mix) const { return Lerp(min, max, mix); }

    T min;
    T max;
};

/// Emits and draws particles. They are born and moved only when they are drawn, so an unseen system costs nothing.
/// Lengths are in its object's units, and grow with its scale.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;
        int count = 1;
    };

    /// Where particles are born, within ShapeScale.
    enum class Area { Box, Disc, Ring };

    // When

    bool PlayOnEnable = true;
    /// How long it emits, or one round when it loops.
    float Duration = 0.1f;
    bool Looping = false;
    std::vector<Burst> Bursts;
    /// Particles a second.
    float Rate = 0;

    // Where and where to

    Area Shape = Area::Disc;
    /// The whole width and height of the area.
    Vec3 ShapeScale{0};
    Vec3 Direction{0, 1, 0};
    /// The width in degrees of the fan about Direction. With the full 360, particles of a disc or ring fly outwards.
    float Spread = 360;
    /// Particles stay behind when the object moves.
    bool WorldSpace = false;

    // Each particle

    Varying<float> StartLifetime = 1;
    Varying<float> StartSpeed = 0;
    /// The width; the height keeps the sprite's proportions.
    Varying<float> StartSize = 1;
    Varying<float> StartRotation = 0;
    Varying<palq::Color> StartColor;
    /// Degrees a second.
    Varying<float> Spin = 0;
    /// Downwards, in units a second squared.
    float Gravity = 0;
    /// Speed falls to about a third in 1 / Drag seconds.
    float Drag = 0;
    /// Factors, over a life from 0 to 1.
    Keys<float> SizeOverLife;
    Keys<palq::Color> ColorOverLife;

    // Its picture

    palq::Sprite Sprite;
    /// Takes the place of Sprite while UseSheet is set and it has frames.
    std::vector<palq::Sprite> Sheet;
    bool UseSheet = true;
    /// A fraction of the sheet, from 0 at the start of its first frame to 1 at the end of its last.
    Varying<float> SheetFrame{0, 1};

    /// Lays the sprite's x axis along the particle's flight, LengthScale times as long as its size.
    bool Stretched = false;
    float LengthScale = 2;
    /// The part of that length which lies behind the particle: 0 for a beam that starts from it.
    float StretchPivot = 0.5f;

    /// A ribbon along the way that each particle has come in that time, as wide as the particle at its head.
    float TrailSeconds = 0;
    palq::Sprite TrailSprite;
    /// From the head at 0 to the tail at 1.
    Keys<palq::Color> ColorOverTrail;

    // These three reach the systems under its object too.

    /// Does nothing to one that is emitting.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();

    bool IsEmitting() const;
    /// From Play until the last particle of one round is gone.
    float TotalSeconds() const { return Duration + StartLifetime.max; }

    void Emit(DrawList& list) override;

private:
    struct TrailPoint {
        double time;
        Vec3 position;
    };

    struct Particle {
        double birth;
        float lifetime;
        /// In the world when WorldSpace is set, otherwise in the object.
        Vec3 origin;
        Vec3 direction;
        float speed;
        /// Between the ends of StartSize, which is read anew in each frame.
        float sizeMix;
        float frameMix;
        float rotation;
        float spin;
        palq::Color color;
        /// In the world, the oldest first.
        std::vector<TrailPoint> trail;
    };

    /// A particle at this moment, in the world.
    struct Look {
        Vec3 position;
        Vec3 heading;
        float life;
        float size;
        palq::Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    double Now() const { return Object().OwnClock().now; }

    void SpawnDue();
    void SpawnRound(double roundStart, double after, double upTo);
    void Spawn(double birth);
    Look LookOf(const Particle& particle) const;
    palq::Sprite SpriteOf(const Particle& particle) const;
    void DrawParticle(DrawList& list, const Particle& particle, const Look& look) const;
    void DrawTrail(DrawList& list, Particle& particle, const Look& look) const;

    std::vector<Particle> particles;
    bool playing = false;
    double playedAt = 0;
    /// Everything due up to this time has been born, and this is where the object was then.
    double spawnedUntil = 0;
    Vec3 spawnedFrom{};
};

} // namespace palq
