#pragma once

#include <vector>

#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class ChildPopupController;

/// How to play, a page at a time.
class GamePlayHelpPopup : public BasePopup {
public:
    // Set by the scene. The first label under a page takes that page's text.
    std::vector<Ref<SceneObject>> infopage;
    Ref<ChildPopupController> M_ChildPopupController;
    Ref<ui::Label> nowpagelabel;
    Ref<ui::Label> title;
    Ref<ui::Label> nextlabel;

    void Init() override;
    void nowpageSetting() const;
    /// Closes the popup after the last page.
    void NextPage();
    void BackButtonClick() override;

private:
    void ShowPage(int page);

    int nowpage = 0;
};

} // namespace palq
