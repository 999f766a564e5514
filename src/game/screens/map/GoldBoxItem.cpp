/*
 * Plays a gold box's opening and then swaps the box for its opened image. openAniSetting blocks
 * taps through m_isTouch and ChangeGoldBox gives them back, so an opening has to reach it.
 */
#include "game/screens/map/GoldBoxItem.hpp"

#include "engine/core/Log.hpp"
#include "engine/motion/Animator.hpp"
#include "game/flow/GameModel.hpp"

namespace palq {

void GoldBoxItem::openAniSetting() {
    Object().Get<Animator>()->SetBool(kOpening, true);
    GameModel::Instance->m_isTouch = false;
}

void GoldBoxItem::ChangeGoldBox() {
    Object().Get<Animator>()->SetBool(kOpening, false);
    Object().SetActive(false);
    OpenGoldBox->Object().SetActive(true);
    Log::Debug("ChangeGoldBox::::::::::::::::::");
    GameModel::Instance->m_isTouch = true;
}

void GoldBoxItem::StandAt(Vec3 localPosition, ui::Image& opened) {
    // ChangeGoldBox shows this image later, at the same place.
    OpenGoldBox = opened;
    opened.Object().SetLocalPosition(localPosition);
    opened.Object().SetActive(false);
    Object().SetLocalPosition(localPosition);
    Object().SetActive(true);
}

} // namespace palq
