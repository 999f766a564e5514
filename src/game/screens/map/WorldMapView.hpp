#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "messaging/Variables.hpp"

namespace palq {

class EpisodeMenuButton;
class GameSettings;

/// Shows and hides the world map, which is its object's children, fits it under the banner and builds its episode menu.
class WorldMapView : public Component {
public:
    // Set by the scene.
    Ref<BoolVariable> Visibility;
    Ref<IntegerVariable> CurrentEpisode;
    /// Whether the list makes room for the banner. It never does unless this is true when the view is created.
    Ref<BoolVariable> ResizeBannerHeight;
    Ref<FloatVariable> BannerHeight;
    Ref<palq::GameSettings> GameSettings;
    Ref<ui::Panel> ScrollViewPanel;
    /// The list gets shorter too, as well as moving down.
    bool ChangePanelSize = false;
    int EpisodeCount = 34;
    Template MenuTemplate;
    Ref<ui::Grid> MenuGrid;
    Ref<ui::ScrollView> MenuScrollView;

    /// From the first episode.
    std::vector<Ref<EpisodeMenuButton>> EpisodeMenuButtons;

    void SetVisible(bool visible) const;
    void Resize() const;

private:
    void OnCreate() override;
    void BuildEpisodeMenu();

    Vec2 DefaultScrollViewPanelSize{860, 1048};
    Vec2 DefaultScrollViewPanelCenter{};
};

} // namespace palq
