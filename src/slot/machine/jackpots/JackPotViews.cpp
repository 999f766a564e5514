/*
 * Shows a jackpot's amount and plays its win display. JackPotInfo reads the amount once at start
 * and then follows ChangeJackpotEvent, writing matching changes to its two text outputs.
 * JackPotWin finds the JackPot above it and works on that object's renderers, lamps, texts and
 * fountains: starting the component turns the display on, and destroying it turns the renderers
 * and lamps off and cancels the flashing.
 */
#include "slot/features/GameEvents.hpp"
#include "slot/machine/controls/CoinsFormat.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::slot {

void JackPotInfo::OnStart() {
    amount = GetAmount();
    GameEvents::ChangeJackpotEvent->Add({this, &JackPotInfo::ChangeAmountEventHandler});
    RefreshOutput(amount);
}

void JackPotInfo::OnDestroy() {
    GameEvents::ChangeJackpotEvent->Remove({this, &JackPotInfo::ChangeAmountEventHandler});
}

void JackPotInfo::RefreshOutput(std::int64_t newAmount) const {
    toolkit::TextExtension::SetText(amountText, FormatCoins(newAmount, coinsFormat));
    toolkit::TextExtension::SetText(amountTextMesh, FormatCoins(newAmount, coinsFormat));
}

void JackPotInfo::ChangeAmountEventHandler(const std::string& machine_id, const std::string& jp_name,
                                           std::int64_t newAmount) {
    // Both the machine and the jackpot name must match; a change for another jackpot leaves the
    // amount and the texts as they are.
    if (machine_id == machineID && jp_name == jpName) {
        amount = newAmount;
        RefreshOutput(amount);
    }
}

void JackPotWin::OnStart() {
    constexpr float kFlashSeconds = 1;
    jp = Object().GetInParents<JackPot>();
    // Without a jackpot above, nothing is started, and OnDestroy returns early by the same test.
    if (!jp) {
        return;
    }
    for (const Ref<Renderer>& renderer : jp->WinRenderers()) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
    for (const Ref<wheel::LampRing>& ring : jp->Lamps()) {
        if (ring) {
            ring->lampFlash = wheel::LampsFlash::Sequence;
        }
    }
    StartRoutine(FountainC());
    // A jackpot may lack some of the four texts, so the list that is handed on holds no null
    // reference.
    std::vector<Ref<Renderer>> texts;
    for (const Ref<Renderer>& text :
         std::initializer_list<Ref<Renderer>>{jp->titleText, jp->titleTextMesh, jp->amountText, jp->amountTextMesh}) {
        if (text) {
            texts.push_back(text);
        }
    }
    f.emplace(Object(), texts, kFlashSeconds);
    f->FlashingAlpha();
}

Routine JackPotWin::FountainC() {
    constexpr float kClipDelay = 0.2f;
    constexpr float kBetweenFountains = 0.5f;
    constexpr float kBetweenRounds = 2;
    if (jp->CoinsFoutains().empty()) {
        co_return;
    }
    // Loops without end, one fountain per half second and then a pause: three fountains make a
    // round of 3 × 0.5 + 2 = 3.5 seconds. An empty entry in the list still plays the clip and
    // takes its half second.
    for (;;) {
        for (const Ref<toolkit::CoinProcAnim>& fountain : jp->CoinsFoutains()) {
            if (fountain) {
                fountain->Jump();
            }
            if (coinsClip && toolkit::SoundMaster::Instance) {
                toolkit::SoundMaster::Instance->PlayClip(kClipDelay, coinsClip);
            }
            co_await Seconds(kBetweenFountains);
        }
        co_await Seconds(kBetweenRounds);
    }
}

void JackPotWin::OnDestroy() {
    if (!jp) {
        return;
    }
    for (const Ref<Renderer>& renderer : jp->WinRenderers()) {
        if (renderer) {
            renderer->SetEnabled(false);
        }
    }
    for (const Ref<wheel::LampRing>& ring : jp->Lamps()) {
        if (ring) {
            ring->lampFlash = wheel::LampsFlash::NoneDisabled;
        }
    }
    if (f) {
        f->Cancel();
    }
}

} // namespace palq::slot
