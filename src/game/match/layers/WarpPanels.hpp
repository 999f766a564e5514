#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

class ParticleSystem;
class SpriteMask;

/// Marks one end of a warp, in the colour of its pair.
class WarpPanel : public Panel {
public:
    static constexpr int MaxValue = kMaxWarpValue;

    // Set by the template.
    /// By Value.
    std::vector<Color> Colors;
    Ref<ParticleSystem> Cylinder;
    Ref<ParticleSystem> UpwardRings;
    /// Hides the pieces that pass through, while they are beyond the warp.
    Ref<SpriteMask> Mask;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Ref<Board> /*arroundRoot*/, Completion Complete) override { Complete(true, this); }
};

class WarpInPanel : public WarpPanel {};

class WarpOutPanel : public WarpPanel {};

} // namespace palq
