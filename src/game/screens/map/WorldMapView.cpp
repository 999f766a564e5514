/*
 * Keeps the list panel's clip region as it was at creation, builds one menu button per episode,
 * and then follows two variables: visibility switches the object's children, and the banner's
 * height moves the list. SetVisible also refreshes the episode buttons. Resize takes its vertical
 * measures from the kept region, so repeated calls do not add up.
 */
#include "game/screens/map/WorldMapView.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/WrapList.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/screens/map/EpisodeMenuButton.hpp"
#include "messaging/MilliSeconds.hpp"

namespace palq {

void WorldMapView::OnCreate() {
    const Rect clip = ScrollViewPanel->ClipRegion.value();
    DefaultScrollViewPanelSize = clip.Size();
    DefaultScrollViewPanelCenter = clip.Center();
    BuildEpisodeMenu();
    Object().GetInChildren<ui::WrapList>(IncludeInactive::Yes)->CullContent = false;

    Visibility->PropertyChanged.Add({this, [this] { SetVisible(Visibility->Value()); }});
    SetVisible(Visibility->Value());
    if (ResizeBannerHeight->Value()) {
        BannerHeight->PropertyChanged.Add({this, &WorldMapView::Resize});
    }
}

void WorldMapView::BuildEpisodeMenu() {
    // Rounds up, so that a partly filled last episode gets a button too: 292 levels at 34 each
    // give (292 + 33) / 34 = 9.
    const int episodes = (GameSettings->UsableMaxLevel + EpisodeCount - 1) / EpisodeCount;
    for (int index = 0; index < episodes; ++index) {
        Log::Debug("Episode:{}", index);
        SceneObject& button = MenuTemplate.Instantiate(MenuGrid->Object());
        EpisodeMenuButtons.push_back(button.Get<EpisodeMenuButton>());
        EpisodeMenuButtons.back()->Set(index + 1, "Episode", std::to_string(index + 1), false);
        // Stays off until SetVisible, which OnCreate calls after building the menu, switches the
        // buttons on.
        button.SetActive(false);
    }
}

void WorldMapView::SetVisible(bool visible) const {
    const MilliSeconds began = MilliSeconds::CurrentTime();
    for (const Ref<SceneObject>& child : Object().Children()) {
        child->SetActive(visible);
    }
    Log::Debug("WorldMapView:SetVisible time: {0}", MilliSeconds::CurrentTime().GetDiff(began).ToString());

    const int current = CurrentEpisode->Value();
    for (const Ref<EpisodeMenuButton>& button : EpisodeMenuButtons) {
        button->Object().SetActive(true);
        // With episode 3 current, the first argument is true for episodes 1 to 3, the second for 3
        // alone.
        button->SetOpen(current >= button->Episode, current == button->Episode);
    }
    // The menu finds its start from the buttons, so they have to be in their cells.
    MenuGrid->Reposition();
    MenuScrollView->ResetPosition();
}

void WorldMapView::Resize() const {
    const float banner = ResizeBannerHeight->Value() ? BannerHeight->Value() : 0;
    const Rect clip = ScrollViewPanel->ClipRegion.value();
    // A banner of 100 lowers the centre's y by 100; with ChangePanelSize, a default height of 1048
    // also becomes 948.
    const float height = ChangePanelSize ? DefaultScrollViewPanelSize.y - banner : clip.Size().y;
    ScrollViewPanel->ClipRegion =
        Rect::Around({clip.Center().x, DefaultScrollViewPanelCenter.y - banner}, {clip.Size().x, height});
}

} // namespace palq
