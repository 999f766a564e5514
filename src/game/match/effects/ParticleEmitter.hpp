#pragma once

#include <vector>

#include "engine/motion/ParticleSystem.hpp"
#include "game/match/board/BaseRestore.hpp"

namespace palq {

/// Plays a list of particle systems at a place, and returns to the pool when the longest of them is over.
class ParticleEmitter : public BaseRestore {
public:
    // Set by the template.
    /// Those that take a play's frames or tint, and decide its length. Empty entries are skipped.
    std::vector<Ref<ParticleSystem>> m_ListParticle;
    /// The systems share one sheet, of which each play chooses a group of frames.
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    /// The frames in a group.
    int m_ImageBundleCnt = 0;
    /// Each particle takes one of the group's first m_ImageRandomCnt frames, instead of each system the next frame.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;

    /// The length of the last play, in seconds.
    float DestroyItem = 0;

    /// These three stand `z` further from the viewer than `pos`.
    void Play(Vec3 pos, int tex_index, float z);
    void Play(Vec3 pos, Color color, float z);
    /// Stays out of the pool until Play_Loop_Stop.
    void Play_Loop_Start(Vec3 pos, float z);
    void Play_Loop_Stop(float delay) { SetRestoreTime(delay); }
    void SetShapeBox(Vec3 box);

private:
    void StopAt(Vec3 pos, float z);
    void ChooseFrames(int group);
    Varying<float> FramesOf(int first, int system) const;
    void PlayOnce();
};

} // namespace palq
