#pragma once

#include <string>

#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "toolkit/sliders/PSlider.hpp"

/// What a settings screen sets the sound with.
namespace palq::toolkit {

class SoundMaster;

/// The base of a component that follows the SoundMaster, for which it waits when it starts. Until there is one, its
/// operations do nothing.
class SoundFollower : public Component {
public:
    void SetVolume(float volume) const;
    void SetMusicVolume(float volume) const;
    void ToggleSound() const;
    void ToggleMusik() const;

protected:
    void OnStart() override { StartRoutine(WaitForMaster()); }
    virtual void Follow(SoundMaster& sound) = 0;

private:
    Routine WaitForMaster();
};

/// Relays the SoundMaster's state to any widgets. Sound or music counts as on when it is switched on and not at zero.
class SoundGUIController : public SoundFollower {
public:
    // Once, at the start.
    CallbackList<float> LoadVolumeEvent;
    CallbackList<float> LoadMusicVolumeEvent;
    CallbackList<bool> LoadSoundOnEvent;
    CallbackList<bool> LoadMusicOnEvent;

    CallbackList<float> ChangeVolumeEvent;
    CallbackList<float> ChangeMusicVolumeEvent;
    CallbackList<bool> SoundOnOffEvent;
    CallbackList<bool> MusicOnOffEvent;

private:
    void Follow(SoundMaster& sound) override;

    void ChangeVolumeEventHandler(float volume) const { ChangeVolumeEvent(volume); }
    void ChangeMusicVolumeEventHandler(float volume) const { ChangeMusicVolumeEvent(volume); }
    void VolumeOnOffEventHandler(bool on) const;
    void VolumeMusikOnOffEventHandler(bool on) const;
    void SoundOnOffEventHandler(bool on) const;
    void MusicOnOffEventHandler(bool on) const;
};

enum class SoundMusic { Sound, Music };

/// Makes the button on its object the switch of the sound or of the music, and shows how that stands.
class GUIMusicSoundButtonBehavior : public SoundFollower {
public:
    SoundMusic soundOrMusic = SoundMusic::Sound;
    /// The button's own picture: the first image at or under its object, when it is left empty.
    Ref<ui::Image> plate;
    Sprite buttonSpriteOn;
    Sprite buttonSpriteOff;
    Ref<ui::Image> iconOnOff;
    Sprite iconSpriteOn;
    Sprite iconSpriteOff;
    Ref<ui::Label> textOnOff;
    std::string textOn;
    std::string textOff;

    void Button_Click() const;
    void Refresh() const;
    void Refresh(bool on) const;

private:
    void OnStart() override;
    void Follow(SoundMaster& sound) override;
};

/// A volume bar with its plus and minus, and sliders that start at the two volumes. Each may be left empty.
class VolumeController : public SoundFollower {
public:
    Ref<PSlider> volumeSlider;
    /// Kept for the layout's sake; nothing fills it.
    Ref<PSlider> musicSlider;
    Ref<ui::Slider> volumeTouchSlider;
    Ref<ui::Slider> musicVolumeTouchSlider;

    void VolumePlusButton_Click() const { StepVolume(kStep); }
    void VolumeMinusButton_Click() const { StepVolume(-kStep); }

private:
    static constexpr float kStep = 0.1f;

    void Follow(SoundMaster& sound) override;
    void StepVolume(float change) const;
    void ChangeVolumeEventHandler(float volume) const;
};

} // namespace palq::toolkit
