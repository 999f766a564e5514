/*
 * Connects settings widgets to the SoundMaster in both directions. Requests go straight to its
 * setters, while what is shown comes back through its events, so a change made elsewhere is shown
 * too. Each follower waits in WaitForMaster until there is an Instance, and then Follow subscribes
 * and shows the state it finds.
 */
#include "toolkit/sound/SoundControls.hpp"

#include <cmath>

#include "engine/ui/Button.hpp"
#include "toolkit/sound/SoundMaster.hpp"

namespace palq::toolkit {

void SoundFollower::SetVolume(float volume) const {
    if (SoundMaster::Instance) {
        SoundMaster::Instance->SetVolume(volume);
    }
}

void SoundFollower::SetMusicVolume(float volume) const {
    if (SoundMaster::Instance) {
        SoundMaster::Instance->SetVolumeMusic(volume);
    }
}

void SoundFollower::ToggleSound() const {
    if (const Ref<SoundMaster> sound = SoundMaster::Instance) {
        sound->SetSound(!sound->SoundOn());
    }
}

void SoundFollower::ToggleMusik() const {
    if (const Ref<SoundMaster> sound = SoundMaster::Instance) {
        sound->SetMusic(!sound->MusicOn());
    }
}

// Tests before it waits, so an Instance that is already there is followed without losing a frame.
Routine SoundFollower::WaitForMaster() {
    while (!SoundMaster::Instance) {
        co_await EndOfFrame();
    }
    Follow(*SoundMaster::Instance);
}

void SoundGUIController::Follow(SoundMaster& sound) {
    sound.ChangeVolumeEvent.Add({this, &SoundGUIController::ChangeVolumeEventHandler});
    sound.ChangeVolumeMusicEvent.Add({this, &SoundGUIController::ChangeMusicVolumeEventHandler});
    sound.VolumeOnEvent.Add({this, &SoundGUIController::VolumeOnOffEventHandler});
    sound.VolumeMusicOnEvent.Add({this, &SoundGUIController::VolumeMusikOnOffEventHandler});
    sound.ChangeSoundOnEvent.Add({this, &SoundGUIController::SoundOnOffEventHandler});
    sound.ChangeMusicOnEvent.Add({this, &SoundGUIController::MusicOnOffEventHandler});

    // The Load events go out after subscribing and give listeners their starting values. Switched
    // on but at volume 0, sound is reported as off.
    LoadVolumeEvent(sound.Volume());
    LoadMusicVolumeEvent(sound.VolumeMusic());
    LoadSoundOnEvent(sound.SoundOn() && sound.Volume() > 0);
    LoadMusicOnEvent(sound.MusicOn() && sound.VolumeMusic() > 0);
}

// This event tells only whether the volume is above zero, so the switch is added here;
// SoundOnOffEventHandler does the reverse. An Instance must still be there when the event arrives.
void SoundGUIController::VolumeOnOffEventHandler(bool on) const {
    SoundOnOffEvent(on && SoundMaster::Instance->SoundOn());
}

void SoundGUIController::VolumeMusikOnOffEventHandler(bool on) const {
    MusicOnOffEvent(on && SoundMaster::Instance->MusicOn());
}

void SoundGUIController::SoundOnOffEventHandler(bool on) const {
    SoundOnOffEvent(on && SoundMaster::Instance->Volume() > 0);
}

void SoundGUIController::MusicOnOffEventHandler(bool on) const {
    MusicOnOffEvent(on && SoundMaster::Instance->VolumeMusic() > 0);
}

// Leaves the picture alone: the toggle raises the SoundMaster's event, and that refreshes the
// button.
void GUIMusicSoundButtonBehavior::Button_Click() const {
    if (soundOrMusic == SoundMusic::Sound) {
        ToggleSound();
    } else {
        ToggleMusik();
    }
}

void GUIMusicSoundButtonBehavior::Refresh() const {
    if (const Ref<SoundMaster> sound = SoundMaster::Instance) {
        Refresh(soundOrMusic == SoundMusic::Sound ? sound->SoundOn() : sound->MusicOn());
    }
}

void GUIMusicSoundButtonBehavior::Refresh(bool on) const {
    // An image without a sprite for the new state keeps the one it has.
    const auto show = [](const Ref<ui::Image>& image, Sprite sprite) {
        if (image && sprite) {
            image->Sprite = sprite;
        }
    };
    show(plate ? plate : Object().GetInChildren<ui::Image>(), on ? buttonSpriteOn : buttonSpriteOff);
    show(iconOnOff, on ? iconSpriteOn : iconSpriteOff);
    if (textOnOff) {
        textOnOff->Text = on ? textOn : textOff;
    }
}

void GUIMusicSoundButtonBehavior::OnStart() {
    if (const Ref<ui::Button> button = Object().Get<ui::Button>()) {
        // Removing first keeps the handler from being connected twice; two calls for one click
        // would switch the sound and switch it back.
        button->Clicked.Remove({this, &GUIMusicSoundButtonBehavior::Button_Click});
        button->Clicked.Add({this, &GUIMusicSoundButtonBehavior::Button_Click});
    }
    // Starts the wait for the SoundMaster; without this call Follow would not run.
    SoundFollower::OnStart();
}

void GUIMusicSoundButtonBehavior::Follow(SoundMaster& sound) {
    // Ignores the value it is given, since that may belong to the other switch. Refresh reads the
    // one this button stands for.
    const Callback<bool> refresh{this, [this] { Refresh(); }};
    sound.ChangeSoundOnEvent.Add(refresh);
    sound.ChangeMusicOnEvent.Add(refresh);
    Refresh();
}

void VolumeController::Follow(SoundMaster& sound) {
    // Fills the bar through the same handler that later changes use. The two touch sliders get
    // their value only here.
    ChangeVolumeEventHandler(sound.Volume());
    if (volumeTouchSlider) {
        volumeTouchSlider->SetValue(sound.Volume());
    }
    if (musicVolumeTouchSlider) {
        musicVolumeTouchSlider->SetValue(sound.VolumeMusic());
    }
    sound.ChangeVolumeEvent.Add({this, &VolumeController::ChangeVolumeEventHandler});
}

// The sum may leave the range, as 0.95 + 0.1 does; SoundMaster::SetVolume brings it back to 1.
void VolumeController::StepVolume(float change) const {
    // Unrounded, the steps drift to just under their tenths, and a bar of segments shows one too few.
    constexpr float kPrecision = 1000;
    if (SoundMaster::Instance) {
        SetVolume(std::round((SoundMaster::Instance->Volume() + change) * kPrecision) / kPrecision);
    }
}

void VolumeController::ChangeVolumeEventHandler(float volume) const {
    if (volumeSlider) {
        volumeSlider->SetFillAmount(volume);
    }
}

} // namespace palq::toolkit
