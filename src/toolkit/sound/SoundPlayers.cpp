/*
 * Hands clips to whichever SoundMaster is the current instance, looked up anew at each call and
 * not kept, so replacing that instance needs no change here.
 */
#include "toolkit/sound/SoundPlayers.hpp"

#include "engine/ui/Button.hpp"
#include "toolkit/sound/SoundMaster.hpp"

namespace palq::toolkit {

void ButtonClickSound::ClickSound() const {
    if (const Ref<SoundMaster> sound = SoundMaster::Instance) {
        sound->PlayClip(0, clickSound ? clickSound : sound->buttonClick);
    }
}

void ButtonClickSound::OnStart() {
    if (const Ref<ui::Button> button = Object().Get<ui::Button>()) {
        // Taking the handler out first keeps it from being registered twice, and a click from
        // sounding twice, if OnStart runs again.
        button->Clicked.Remove({this, &ButtonClickSound::ClickSound});
        button->Clicked.Add({this, &ButtonClickSound::ClickSound});
    }
}

void PlaySound::PlayClip() const {
    if (SoundMaster::Instance) {
        SoundMaster::Instance->PlayClip(delay, clip);
    }
}

void StartMusic::OnStart() {
    if (SoundMaster::Instance) {
        SoundMaster::Instance->SetMusicAndPlay(startClip);
    }
}

void StartSound::OnStart() {
    if (SoundMaster::Instance) {
        SoundMaster::Instance->PlayClip(delay, startClip);
    }
}

} // namespace palq::toolkit
