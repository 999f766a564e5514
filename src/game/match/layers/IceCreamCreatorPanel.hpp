#pragma once

#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Counted.hpp"

namespace palq {

/// A source of ice cream that never breaks.
class IceCreamCreatorPanel : public Counted<IceCreamCreatorPanel, InertPanel> {
public:
    /// Set by the template: the paddle.
    Ref<SpriteRenderer> AlphaAnimationRenderer;
    bool anim_iceCreamCreator = false;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void CreateAnimation();

private:
    void OnFrame() override;

    Routine Churn();
    void Rest();
};

} // namespace palq
