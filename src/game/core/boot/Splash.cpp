/*
 * Runs the splash as two routines: Display steps through the logos, and End stops it, waits until
 * the system logo has had its time and raises the end event. End counts from the start time that
 * Display records.
 */
#include "game/core/boot/Splash.hpp"

#include "game/core/settings/BiosSettings.hpp"
#include "messaging/Events.hpp"

namespace palq {

void Splash::OnCreate() {
    SystemLogo.Target->SetActive(true);
}

void Splash::StartSplash() {
    SystemLogo.Target->SetActive(true);
    for (const SplashLogo& logo : ExtraLogos) {
        logo.Target->SetActive(false);
    }
    displaying = StartRoutine(Display());
}

void Splash::SplashEnd() {
    StartRoutine(End());
}

Routine Splash::Display() {
    constexpr float kSystemLogoExtraSeconds = 0.1f;
    co_await EndOfFrame();
    OnSplashStartEvent->Raise();
    startSplashTime = Time::Now();
    // Checked only after the start time is set, because End needs that even without a splash.
    if (!BiosSettings->Value().DisplaySplash) {
        co_return;
    }

    co_await Seconds(SystemLogo.DisplayTime + kSystemLogoExtraSeconds);
    for (const SplashLogo& logo : ExtraLogos) {
        SystemLogo.Target->SetActive(false);
        logo.Target->SetActive(true);
        co_await Seconds(logo.DisplayTime);
        // The last logo stays up, so the screen is not left empty.
        if (&logo != &ExtraLogos.back()) {
            logo.Target->SetActive(false);
        }
    }
}

Routine Splash::End() {
    displaying.Stop();
    // With a DisplayTime of 2 and a call after 0.5 seconds, this waits about 1.5 more.
    while (Time::Now() - startSplashTime < SystemLogo.DisplayTime) {
        co_await EndOfFrame();
    }
    displaying = {};
    OnSplashEndEvent->Raise();
}

} // namespace palq
