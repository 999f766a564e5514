/*
 * Places the map's pictures and dresses them for the selected episode. AddScenery lays out
 * landmarks, clouds and balloons once, with the landmarks still lacking sprites; the Dress methods
 * then fill in names from MapPlan::SpriteName, which asks the model for its selected episode. Row
 * 0 lies at height zero and later rows run downwards, and heights here follow from that. Rows
 * repeat their decoration in rounds.
 */
#include "scenes/map/MapScenery.hpp"

#include "engine/render/Screen.hpp"
#include "game/screens/map/Cloud.hpp"
#include "game/screens/map/MotionPath.hpp"
#include "game/screens/map/ScrollLevelContainer.hpp"
#include "game/screens/map/ScrollStageItem.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

/// Rivers, groves and clouds come round again after this many rows.
constexpr int kRowsPerRound = 10;
/// The river runs between this row of a round and the next.
constexpr int kRiverRow = 4;

float HeightOf(int row) {
    // With a row height of 100, row 3 would lie at -300, and row -1, which the first cloud uses,
    // at +100, above the first stage.
    return -MapPlan::kRowHeight * static_cast<float>(row);
}

/// A follower turns along its path, which a flat picture must not do.
class Upright : public Component {
    // Sets the world rotation and not the local one, which undoes the turn of the balloon object
    // above it. It is repeated every frame because the follower keeps turning that object.
    void OnFrame() override { Object().SetRotation(glm::identity<Quat>()); }
};

void AddCloud(SceneObject& sky, int row) {
    struct Puff {
        Vec2 at;
        float size;
    };
    constexpr std::array<Puff, 3> kPuffs{{{{-60, 0}, 190}, {{90, 60}, 120}, {{60, -56}, 150}}};
    constexpr float kAlpha = 0.7f;
    SceneObject& group = AddGroup(sky, "Cloud", {-150, HeightOf(row)});
    auto& cloud = group.Add<Cloud>();
    for (const Puff& puff : kPuffs) {
        ui::Image& image = AddIcon(group, "sky-cloud", puff.at, puff.size);
        image.Depth = MapPlan::kSkyDepth;
        image.Color.a = kAlpha;
        cloud.cloudlist.emplace_back(image);
    }
}

void AddBalloon(SceneObject& sky, std::string_view sprite, int row, float speed) {
    auto& path = AddGroup(sky, "BalloonPath", {0, HeightOf(row)}).Add<MotionPath>();
    // The last point repeats the first, so a looping balloon passes from the end of the path to
    // its beginning without a jump.
    path.controlPoints = {{-250, 0, 0}, {-40, 190, 0}, {260, 70, 0}, {60, -170, 0}, {-250, 0, 0}};
    path.Rebuild();

    SceneObject& balloon = AddGroup(sky, "Balloon");
    auto& follower = balloon.Add<FollowMotionPath>();
    follower.motionPath = path;
    follower.speed = speed;
    follower.loop = true;
    ui::Image& image = AddIcon(balloon, sprite, {}, 130);
    image.Depth = MapPlan::kSkyDepth;
    image.Object().Add<Upright>();
}

void AddSky(SceneObject& content) {
    SceneObject& sky = AddGroup(content, "Sky");
    for (int row = 0; row < MapPlan::kRows; row += kRowsPerRound) {
        // Puts the clouds at rows -1, 9, 19 and so on, the first one above the start.
        AddCloud(sky, row - 1);
    }
    AddBalloon(sky, "sky-balloon-blue", 7, 26);
    AddBalloon(sky, "sky-balloon-orange", 17, -22);
    AddBalloon(sky, "sky-balloon-pink", 28, 24);
}

} // namespace

std::string MapPlan::SpriteName(std::string_view part) {
    // Look 2 and part "river" give "map-2-river". PreloadEpisodeArt spells out the same pattern by
    // hand, so the two must change together.
    return fmt::format("map-{}-{}", LookOf(WorldMapViewModel::Instance()->currentSelectedEpisode), part);
}

void RowScenery::Dress() const {
    constexpr std::array kGrounds{"row-right", "row-left", "row-right", "row-right", "row-left"};
    constexpr int kVerges = 5;
    const int row = Container->Row;
    const int inRound = row % kRowsPerRound;
    // The road winds: on even rows the stage and verge stand right and the grove left, and odd
    // rows mirror this.
    const float side = row % 2 == 0 ? 1 : -1;

    for (std::size_t index = 0; index < kGrounds.size(); ++index) {
        Container->BackGrounds.at(index)->SetSpriteName(MapPlan::SpriteName(kGrounds.at(index)));
    }
    // The river is drawn midway between these two rows, so neither gets a grove. Row 14, for
    // example, has 14 % 10 = 4 and is left bare.
    const bool byRiver = inRound == kRiverRow || inRound == kRiverRow + 1;
    Grove->Sprite = byRiver ? Sprite() : Sprite(MapPlan::SpriteName(fmt::format("grove-{}", inRound)));
    Grove->Object().SetLocalPosition({-200 * side, 0, 0});
    Verge->SetSpriteName(MapPlan::SpriteName(fmt::format("verge-{}", row % kVerges)));
    Verge->Object().SetLocalPosition({296 * side, 0, 0});

    ScrollStageItem& stage = *Container->Children().front();
    stage.Object().SetLocalPosition({130 * side, 0, 0});
    // An inactive stage marks a row without a level. Names count from 1, so index 0 becomes
    // "Stage1".
    if (stage.Object().IsActive()) {
        stage.Object().SetName(fmt::format("Stage{}", stage.StageIndex() + 1));
    } else {
        // The road goes on to the castle after the last level.
        Container->SetBackGround(row % 2);
    }
}

void Landmarks::Dress() const {
    for (const auto& [image, part] : Parts) {
        image->SetSpriteName(MapPlan::SpriteName(part));
    }
    Screen::SetBackdrop({.picture = Sprite(MapPlan::SpriteName("start"))});
}

Landmarks& AddScenery(ui::ScrollView& view) {
    constexpr Vec2 kEndSize{720, 484};
    constexpr float kEndOffset = 330;
    constexpr Vec2 kRiverSize{720, 400};
    /// Lets the castle rise above the buttons at the foot of the screen.
    constexpr Vec2 kCloudBank{720, 160};

    SceneObject& object = AddGroup(view.Object(), "Landmarks");
    auto& landmarks = object.Add<Landmarks>();
    const auto add = [&](const char* part, float y, Vec2 size) {
        auto& image = AddGroup(object, part, {0, y}).Add<ui::Image>(Sprite(), size);
        image.Depth = MapPlan::kLandmarkDepth;
        landmarks.Parts.push_back({image, part});
    };
    const float end = HeightOf(MapPlan::kRows - 1) - kEndOffset;
    // The end picture's lower edge is 242 below its centre, and the bank adds 160. The white
    // image, 320 tall and centred 4 above this line, reaches up to bottom + 164 and so overlaps
    // the picture by 4.
    const float bottom = end - kEndSize.y / 2 - kCloudBank.y;
    // A mirror image carries the sky on, for when the map is pulled beyond its start.
    add("start", kEndOffset + kEndSize.y - 2, kEndSize);
    // Flips the picture just added, so it must run before the next add. The mirror spans 570 to
    // 1054 and the upright one 88 to 572; the overlap of 2 hides the seam.
    landmarks.Parts.back().image->Object().SetLocalScale({1, -1, 1});
    add("start", kEndOffset, kEndSize);
    add("end", end, kEndSize);
    for (int row = kRiverRow; row < MapPlan::kRows; row += kRowsPerRound) {
        add("river", HeightOf(row) - MapPlan::kRowHeight / 2, kRiverSize);
    }
    // Twice as deep as it shows, for when the map is pulled beyond its end.
    AddImage(object, "white-square", {0, bottom + 4}, kCloudBank * 2.0f);
    AddSky(view.Object());

    // The top is 330 + 242 = 572, the upper edge of the upright start picture. The mirror image
    // lies outside and shows only when the map is pulled too far.
    view.ContentBounds = Rect{{0, bottom}, {0, kEndOffset + kEndSize.y / 2}};
    return landmarks;
}

} // namespace palq
