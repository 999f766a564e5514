/*
 * Keeps the clip names in one place and plays them through the shared sound system.
 */
#pragma once

#include <string_view>

#include "game/core/sound/SoundSystemImpl.hpp"

namespace palq {

/// The sounds that pieces and layers make.
struct BoardSounds {
    static constexpr std::string_view kClearItem = "AFX_LevelClearItem";
    static constexpr std::string_view kClearPanel = "AFX_LevelClearPanel";
    static constexpr std::string_view kClearIceCage = "AFX_LevelClearItem_IceCage";
    static constexpr std::string_view kChangeColor = "AFX_LevelChangeColor";
    static constexpr std::string_view kJump = "AFX_LevelJumpItem";
    // Constant and clip go by different names here; the string is what reaches the sound system.
    static constexpr std::string_view kJewel = "AFX_LevelSpawnItemFromCake";
    static constexpr std::string_view kSpreadBlocker = "AFX_LevelSpawnPanel_Chocolate";
    static constexpr std::string_view kSpreadJam = "AFX_LevelSpawnPanel_Jam";

    // Takes a view, so a name built at run time must outlive the call.
    static void Play(std::string_view clip) { SoundSystemImpl::Instance().PlaySfx(clip); }
};

} // namespace palq
