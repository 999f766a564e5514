/*
 * Fills in an unset panel and particle system on creation, and copies the panel's layer and depth
 * to the system once, at the start.
 */
#include "game/match/effects/ParticleOnUIPanel.hpp"

#include "engine/motion/ParticleSystem.hpp"
#include "engine/ui/Panel.hpp"

namespace palq {

void ParticleOnUIPanel::OnCreate() {
    if (!m_UIPanel) {
        m_UIPanel = Object().GetInParents<ui::Panel>();
    }
    if (!m_Particle) {
        m_Particle = Object().GetInChildren<ParticleSystem>();
    }
}

void ParticleOnUIPanel::OnStart() {
    // Either search may find nothing, and the system then keeps its own sorting.
    if (m_UIPanel && m_Particle) {
        const ui::Panel::Influence panel = ui::Panel::On(m_UIPanel->Object());
        m_Particle->SortingLayer = panel.layer;
        m_Particle->SortingOrder = panel.depth;
    }
}

} // namespace palq
