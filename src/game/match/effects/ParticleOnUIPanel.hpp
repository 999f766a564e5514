#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class ParticleSystem;

namespace ui {
class Panel;
}

/// Sorts a particle system among the widgets of a panel.
class ParticleOnUIPanel : public Component {
public:
    /// When left empty: the nearest panel above, and the first system below.
    Ref<ui::Panel> m_UIPanel;
    Ref<ParticleSystem> m_Particle;

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace palq
