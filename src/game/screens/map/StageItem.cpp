/*
 * Shows a stage's stars and a closed and an opened gold box, of which ChangeGoldBox reveals the
 * second.
 */
#include "game/screens/map/StageItem.hpp"

#include "game/screens/map/GoldBoxItem.hpp"

namespace palq {

void StageItem::GoldBoxSetting() {
    constexpr Vec3 kBoxPlace{0, -115, 0};
    cgoldbox = closeGoldBox.Instantiate(Object()).Get<GoldBoxItem>();
    ogoldbox = openGoldBox.Instantiate(Object()).Get<ui::Image>();
    cgoldbox->StandAt(kBoxPlace, *ogoldbox);
}

void StageItem::ChangeGoldBox() const {
    // Both boxes are missing until GoldBoxSetting has made them, and then there is nothing to
    // swap.
    if (cgoldbox) {
        cgoldbox->Object().SetActive(false);
        ogoldbox->Object().SetActive(true);
    }
}

void StageItem::stagestarsetting(int cnt) {
    m_MaxStar = cnt;
    for (const Ref<ui::Image>& socket : starbg) {
        socket->Object().SetActive(true);
    }
    ShowStars(m_MaxStar);
}

void StageItem::DirachiveStarSetting(int cnt) {
    m_nowStar = cnt;
    ShowStars(m_nowStar);
}

// Only lights stars and never hides one; a count above the number in star throws.
void StageItem::ShowStars(int count) const {
    for (int index = 0; index < count; ++index) {
        star.at(index)->Object().SetActive(true);
    }
}

} // namespace palq
