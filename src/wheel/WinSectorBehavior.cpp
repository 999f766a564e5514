/*
 * Starts an effect on the winning sector once the wheel above the object is found and has a
 * winner, and undoes it on Cancel. Cancel may run without a PlayWin before it, so both effects
 * test what they hold.
 */
#include "wheel/WinSectorBehavior.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace palq::wheel {

void WinSectorBehavior::OnStart() {
    Wheel = Object().GetInParents<WheelController>();
    WinSector = Wheel ? Wheel->WinSector() : nullptr;
    if (WinSector) {
        PlayWin();
    }
}

void WinLightSector::Cancel() {
    if (cF) {
        cF->Cancel();
    }
    if (const Ref<SpriteRenderer> light = Object().Get<SpriteRenderer>()) {
        light->Color = Color::White().WithAlpha(0);
    }
}

void WinLightSector::FlashAlpha() {
    constexpr float kPeriodSeconds = 1;
    if (const Ref<SpriteRenderer> light = Object().Get<SpriteRenderer>()) {
        cF.emplace(Object(), std::vector<Ref<Renderer>>{light}, kPeriodSeconds).FlashingAlpha();
    }
}

void WinText::PlayWin() {
    text = WinSector->Text;
    if (text) {
        // The label's former look is kept here because Cancel has to put it back.
        sourceFont = std::exchange(text->Style, winFont);
        sourceMaterial = std::exchange(text->Color, winFontMaterial);
    }
}

void WinText::Cancel() {
    if (text) {
        text->Style = sourceFont;
        text->Color = sourceMaterial;
    }
}

} // namespace palq::wheel
