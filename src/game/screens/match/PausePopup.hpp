#pragma once

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/screens/match/MatchEndingPopup.hpp"

namespace palq {

class BoolEvent;

/// Offers to resume, to play again and to quit, and switches the effects and the music.
class PausePopup : public MatchEndingPopup {
public:
    // Set by the scene.
    /// Each carries the new state of its switch.
    Ref<BoolEvent> OnToggleMusic;
    Ref<BoolEvent> OnToggleMusicWhichExistHunter;
    Ref<BoolEvent> OnToggleSFX;
    Ref<ui::Label> title;
    Ref<ui::Label> resume;
    Ref<ui::Label> gameinfo;
    Ref<ui::Label> quit;
    Ref<ui::Image> effect_off;
    Ref<ui::Image> bgsound_off;
    std::string SoundOnSpriteName;
    std::string SoundOffSpriteName;
    std::string BGMOnSpriteName;
    std::string BGMOffSpriteName;

    void Init() override;
    /// Shows the stored state of the two switches.
    void optionchk();
    void EffectSoundSetting();
    /// Does nothing while the music fades.
    void BGSoundSetting();

    void resumeClick() { CloseToGame(); }
    void BackButtonClick() override { resumeClick(); }
    void RestartGame();
    void QuitClick();

private:
    void OnDisable() override;
};

} // namespace palq
