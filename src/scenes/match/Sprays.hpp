#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/ParticleSystem.hpp"

namespace palq {

/// The kinds of particle system that effects are composed of. Each is a new child of one object, drawn over those
/// before it. Sizes and reaches are in world units, of which a cell has 0.72.
class Sprays {
public:
    explicit Sprays(SceneObject& object) : parent(object) {}

    /// The three painted frames of a material, such as "wafer".
    static std::vector<Sprite> FramesOf(std::string_view material);

    /// Painted pieces that are thrown up and fall away.
    ParticleSystem& Debris(std::vector<Sprite> frames, int count, float size = 0.28f);
    ParticleSystem& Debris(std::string_view material, int count, float size = 0.28f) {
        return Debris(FramesOf(material), count, size);
    }
    /// One light that pops up and dies down.
    ParticleSystem& Flash(std::string_view sprite, float size, float seconds, Color color = {});
    /// One ring that spreads and fades.
    ParticleSystem& Wave(std::string_view sprite, float size, float seconds, Color color = {});
    /// Small things that fly out, slow down and twinkle away.
    ParticleSystem& Sparks(std::string_view sprite, int count, float size, float reach, Varying<Color> color = {});
    /// Lines of light that shoot outwards.
    ParticleSystem& Streaks(int count, float width, float reach, Color color = {});
    /// Puffs that billow out.
    ParticleSystem& Smoke(int count, float size, float reach, Varying<Color> color = {});
    /// Glitter that stays behind while the object moves.
    ParticleSystem& Trail(std::string_view sprite, float rate, float size, Varying<Color> color = {});
    /// One particle that stays as it is, and with the object, for as long as the system plays.
    ParticleSystem& Steady(std::string_view sprite, float size, Color color = {});

    /// Sets up an existing system as Steady does.
    static void Hold(ParticleSystem& system, std::string_view sprite, float size, Color color = {});

    const std::vector<Ref<ParticleSystem>>& Made() const { return made; }

private:
    ParticleSystem& Add(std::string name, std::string_view sprite, int count);

    SceneObject& parent;
    std::vector<Ref<ParticleSystem>> made;
};

} // namespace palq
