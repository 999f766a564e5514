#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// A machine that feeds special pieces into the cell below. Which ones is the board's rule.
class CreatorPanel : public InertPanel {
public:
    /// Set by the template; optional.
    Ref<SpriteRenderer> sr_handle;

    void AddAction() override;
};

/// Makes the cell below an ordinary spawn point.
class CreatorEmptyPanel : public InertPanel {};

} // namespace palq
