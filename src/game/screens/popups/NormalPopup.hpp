/*
 * Exit and back both close through ComeBackGame, and Init is empty because nothing is kept from
 * one showing to the next.
 */
#pragma once

#include "engine/scene/SceneObject.hpp"
#include "game/screens/popups/BasePopup.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {

/// A popup that only closes.
class NormalPopup : public BasePopup {
public:
    void Init() override {}
    void ExitClick() { Object().Get<ParentPopupController>()->ComeBackGame(); }
    void BackButtonClick() override { ExitClick(); }
};

} // namespace palq
