/*
 * Flips one sound setting in the game data, the sound system and the stored preferences together,
 * so that the three agree after each press.
 */
#include "game/screens/popups/SoundSwitches.hpp"

#include <string_view>

#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"

namespace palq {
namespace {

bool Switch(bool GameData::* setting, bool SoundSystemImpl::* playing, std::string_view key) {
    SoundSystemImpl& sound = SoundSystemImpl::Instance();
    bool& on = GameModel::Instance->GameData.*setting;
    // The sound system gets the new value before the click is played, so switching the effects off
    // silences that very click.
    sound.*playing = on = !on;
    sound.PlaySfx("AFX_PropsClickButton");
    PlayerPrefsModel::SetBool(key, on);
    return on;
}

} // namespace

bool SwitchEffects() {
    return Switch(&GameData::Effect_Snd, &SoundSystemImpl::isSfx, "isSfx");
}

bool SwitchMusic() {
    return Switch(&GameData::Bg_Snd, &SoundSystemImpl::isMusic, "isMusic");
}

} // namespace palq
