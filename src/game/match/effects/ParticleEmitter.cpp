/*
 * Places its object and starts the systems in m_ListParticle. Both forms of Play stop the systems,
 * set either sheet frames or a tint, and then go through PlayOnce, which takes the time until the
 * return to the pool from the longest system. The looping form sets no such time, so its caller
 * has to end it with Play_Loop_Stop.
 */
#include "game/match/effects/ParticleEmitter.hpp"

#include <ranges>

#include "engine/core/Log.hpp"

namespace palq {
namespace {

// The view refers to `systems` without copying it, so the list must outlive the loop that uses it.
auto Present(const std::vector<Ref<ParticleSystem>>& systems) {
    return systems | std::views::filter([](const Ref<ParticleSystem>& system) { return static_cast<bool>(system); });
}

} // namespace

void ParticleEmitter::Play(Vec3 pos, int tex_index, float z) {
    StopAt(pos, z);
    if (m_One_MatSystem) {
        ChooseFrames(tex_index);
    }
    PlayOnce();
}

void ParticleEmitter::Play(Vec3 pos, Color color, float z) {
    StopAt(pos, z);
    if (m_ListParticle.empty()) {
        Log::Error("Particle count is 0: nameL {}", Object().Name());
    }
    for (const Ref<ParticleSystem>& system : Present(m_ListParticle)) {
        system->UseSheet = false;
        system->StartColor = color;
    }
    PlayOnce();
}

void ParticleEmitter::Play_Loop_Start(Vec3 pos, float z) {
    StopAt(pos, z);
    for (const Ref<ParticleSystem>& system : Present(m_ListParticle)) {
        system->Play();
    }
}

void ParticleEmitter::SetShapeBox(Vec3 box) {
    for (const Ref<ParticleSystem>& system : Present(m_ListParticle)) {
        system->ShapeScale = box;
    }
}

void ParticleEmitter::StopAt(Vec3 pos, float z) {
    for (const Ref<ParticleSystem>& system : Present(m_ListParticle)) {
        system->Stop();
    }
    Object().SetPosition(pos + Vec3(0, 0, z));
}

void ParticleEmitter::ChooseFrames(int group) {
    // The total is a divisor in FramesOf and must not be 0. After a wrong setup the systems keep
    // their old frames, and Play still starts them.
    if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt < 1) {
        Log::Error("EffectManager Property wrong: {}", Object().Name());
        return;
    }
    // Runs over the raw list and not over Present, because an empty entry still uses up its frame.
    for (int index = 0; index < std::ssize(m_ListParticle); ++index) {
        if (const Ref<ParticleSystem>& system = m_ListParticle[index]) {
            system->SheetFrame = FramesOf(group * m_ImageBundleCnt, index);
        }
    }
}

// Gives sheet positions as fractions of all frames. With 12 frames in groups of 3, group 2 starts
// at frame 6, so system 1 gets 7 / 12. With m_ImageRandom and 3 random frames, the range is 0.5 to
// 0.75.
Varying<float> ParticleEmitter::FramesOf(int first, int system) const {
    const auto fraction = [this](int frame) { return static_cast<float>(frame) / static_cast<float>(m_ImageTotalCnt); };
    if (!m_ImageRandom) {
        if (first + system > m_ImageTotalCnt) {
            Log::Error("Image count is not exist: name{}", Object().Name());
        }
        return fraction(std::min(first + system, m_ImageTotalCnt));
    }
    if (first + m_ImageRandomCnt > m_ImageTotalCnt) {
        Log::Error("Image count overflow: name: {}", Object().Name());
        // A range that would run off the sheet falls back to the group's first frame for all
        // particles.
        return fraction(first);
    }
    return {fraction(first), fraction(first + m_ImageRandomCnt)};
}

void ParticleEmitter::PlayOnce() {
    // Starts again from 0, so that a longer earlier play does not delay this one's return.
    DestroyItem = 0;
    for (const Ref<ParticleSystem>& system : Present(m_ListParticle)) {
        system->Play();
        DestroyItem = std::max(DestroyItem, system->TotalSeconds());
    }
    SetRestoreTime(DestroyItem);
}

} // namespace palq
