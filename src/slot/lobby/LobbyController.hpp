#pragma once

#include <vector>

#include "engine/core/Statics.hpp"
#include "engine/ui/Button.hpp"

namespace palq::slot {

/// The slot game takes the scene of this index to be its lobby.
inline constexpr int kLobbyScene = 0;

/// Loads a scene of the slot game through the scene loader, behind its loading window.
void LoadSlotScene(int scene);

/// The lobby's scene: it opens the machines' scenes, and asks for an interstitial on every third visit of a run.
class LobbyController : public Component {
public:
    bool showInterstitial = true;

    /// The lobby's loads in this run.
    static int LoadsCounter() { return loadsCounter; }

    void SceneLoad(int scene) const { LoadSlotScene(scene); }
    void SetControlActivity(bool activity) const;

private:
    static constexpr int kVisitsPerInterstitial = 3;

    void OnStart() override;

    std::vector<Ref<ui::Button>> buttons;

    static inline Static<int> loadsCounter;
};

/// The lobby's menu, which can make the player a new one.
class LobbyMenuController : public Component {
public:
    void SetControlActivity(bool activity) const;
    void ResetPlayer() const;

private:
    void OnStart() override;

    std::vector<Ref<ui::Button>> buttons;
};

} // namespace palq::slot
