/*
 * Plays its clip once through SoundSystemImpl on enabling, immediately if Delay is zero or
 * negative, otherwise after that many seconds.
 */
#include "game/core/sound/SoundPlayer.hpp"

#include "game/core/sound/SoundSystemImpl.hpp"

namespace palq {

void SoundPlayer::Play() {
    SoundSystemImpl::Instance().PlaySfx(ClipName, false, Volume);
}

void SoundPlayer::OnEnable() {
    if (ignoreAutoEvent) {
        return;
    }
    if (Delay > 0) {
        CallAfter(Delay, {this, &SoundPlayer::Play});
    } else {
        Play();
    }
}

} // namespace palq
