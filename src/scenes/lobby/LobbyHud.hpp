#pragma once

#include "engine/ui/Anchor.hpp"

namespace palq {

class LobbyFrameView;
class MenuViewModel;

/// Lays the HUD out under the view's object, and binds its buttons. Answers with the anchor of its top bar.
ui::Anchor& AddLobbyHud(LobbyFrameView& view, MenuViewModel& menu);

} // namespace palq
