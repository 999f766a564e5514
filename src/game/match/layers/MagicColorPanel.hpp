#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// A floor on which the piece takes another colour after every move. Its sprites are the frames of its swirl.
class MagicColorPanel : public InertPanel {
public:
    void CreateAnimation();

private:
    Routine Swirl();
};

} // namespace palq
