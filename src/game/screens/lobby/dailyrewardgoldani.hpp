#pragma once

#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {

/// Ends a burst of reward coins with the count-up of whichever screen shows the gold.
class dailyrewardgoldani : public Component {
public:
    Ref<LobbyFrameView> m_worldmap;
    /// ShopPopup::AddMyGold.
    Callback<> CountUpInShop;

    /// The last event of the burst's clip.
    void rewardgoldaniend() const {
        if (PopupViewModel::INSTANCE().shoppopchk) {
            CountUpInShop();
        } else {
            m_worldmap->AddMyGold();
        }
    }
};

} // namespace palq
