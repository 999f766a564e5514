#pragma once

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class BoolVariable;
class StringVariable;

/// Asks before the application quits, over a native ad where those are in use.
class GameQuitPopup : public BasePopup {
public:
    // Set by the scene.
    Ref<StringVariable> MoreGamesURL;
    Ref<SceneObject> Layout;
    Ref<ui::Label> title;
    Ref<ui::Label> info;
    Ref<ui::Label> quit;
    Ref<ui::Label> keepgame;
    Ref<BoolVariable> UseNativeAd;
    Vec3 NativeLayoutLocalPosition{};
    Ref<SceneObject> BG;
    Ref<SceneObject> BGForNativeAds;
    CallbackList<> QuitEvent;

    void Init() override;
    void GameQuit() const { QuitEvent(); }
    void KeepPlay();
    void BackButtonClick() override { KeepPlay(); }
    void moregameclick() const;

private:
    bool ShowsNativeAd() const;
};

} // namespace palq
