#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollView.hpp"

namespace palq {

class ScrollLevelContainer;

/// The plan of an episode's picture: one stage a row, from the top, on a road that bends from side to side.
struct MapPlan {
    static constexpr int kRows = 34;
    static constexpr float kRowHeight = 180;
    /// The episodes that have art of their own; later ones begin again with the first.
    static constexpr int kLooks = 3;

    // The depths of its widgets, from the back. They also keep what shares a texture together.
    static constexpr int kLandmarkDepth = 1;
    static constexpr int kPlantDepth = 2;
    static constexpr int kSkyDepth = 3;
    static constexpr int kStageDepth = 4;
    static constexpr int kNumberDepth = 5;
    static constexpr int kMarkerDepth = 6;

    static int LookOf(int episode) { return (std::max(episode, 1) - 1) % kLooks + 1; }
    /// The name of a part of the shown episode's picture, such as "river".
    static std::string SpriteName(std::string_view part);
};

/// Gives a row of the map the ground and the plants of its place, and stands its stage on the bend of the road.
class RowScenery : public Component {
public:
    Ref<ScrollLevelContainer> Container;
    Ref<ui::Image> Grove;
    Ref<ui::Image> Verge;

    void Dress() const;
};

/// What is too large for a row, and so is not recycled with them: the two ends of the road and the rivers.
class Landmarks : public Component {
public:
    struct Landmark {
        Ref<ui::Image> image;
        const char* part;
    };

    std::vector<Landmark> Parts;

    void Dress() const;
};

/// The landmarks, and the clouds and balloons that drift over them. The view scrolls as far as they reach.
Landmarks& AddScenery(ui::ScrollView& view);

} // namespace palq
