#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class OSSettings;

/// Turns the lobby's menu buttons into popups. They do nothing while the menus take no taps.
class MenuViewModel : public Component {
public:
    Ref<palq::OSSettings> OSSettings;

    void moveToShop() const;
    void moveToOption() const;
    void moveToGameQuit() const;
    void moveToShare() const;
    /// The achievements, on a platform that has them.
    void moveToGameCenter() const;
    void MoveToRankingBattle() const {}
};

} // namespace palq
