/*
 * Builds the parts of the world map that are made from templates. A public function pairs a name
 * with a builder, which fills the object it is given with widgets and components and wires them to
 * one another. A row is built bare and gets its look after its container is filled, when OnFilled
 * runs the scenery and then the tint of the stage's number. Where a depth is set above the
 * ground's 0 it comes from MapPlan, which keeps the widgets of different rows in the same layers.
 */
#include "scenes/map/MapTemplates.hpp"

#include "engine/motion/Animator.hpp"
#include "game/screens/map/EpisodeMenuButton.hpp"
#include "game/screens/map/GoldBoxItem.hpp"
#include "game/screens/map/ScrollLevelContainer.hpp"
#include "game/screens/map/ScrollStageItem.hpp"
#include "game/screens/match/GoldBoxPopup.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "scenes/map/MapScene.hpp"
#include "scenes/map/MapScenery.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextEpisode = 930001;
// The closed and the opened box share this size, so their pictures match at rest. The closed one
// swells to 1.3 times it, about 109, as it opens.
constexpr Vec2 kGoldBoxSize{84, 84};

// Hands back the widget in its own type, so that a call can wrap the one that adds it and still be
// stored or chained.
template <class Widget>
Widget& AtDepth(int depth, Widget& widget) {
    widget.Depth = depth;
    return widget;
}

ui::Image& AddStagePart(SceneObject& parent, std::string_view sprite, Vec2 at = {}) {
    return AtDepth(MapPlan::kStageDepth, AddImage(parent, sprite, at));
}

/// Outlines a stage's number in the colour of its button.
void TintNumber(const ScrollStageItem& stage) {
    // The place in this list is the integer value of the clear state, so the order must follow
    // that enum; a value past the third makes at() throw.
    constexpr std::array kHues{Hue::Stone, Hue::Gold, Hue::Pink};
    constexpr float kSize = 42;
    // A stage without data keeps the style that its label already has.
    if (stage.Data()) {
        stage.stageNumberLabel->Style = OnColor(kHues.at(ToInt(stage.Data()->ClearState())), kSize);
    }
}

ScrollStageItem& AddStage(SceneObject& row) {
    struct Socket {
        Vec2 at;
        float tilt;
    };
    // Left, middle and right. The outer two lean by 16 degrees in opposite senses, and the middle
    // one sits 12 higher.
    constexpr std::array<Socket, ScrollStageItem::kStars> kSockets{{{{-39, 49}, 16}, {{0, 61}, 0}, {{39, 49}, -16}}};

    ui::Button& button = AddButton(row, "Stage", {}, {140, 140});
    SceneObject& face = *button.Face;
    auto& stage = button.Object().Add<ScrollStageItem>();
    button.Clicked.Add({&stage, &ScrollStageItem::StageSelect});
    stage.SpriteNames = {"stage-playable", "stage-completed", "stage-inaccessible"};
    stage.BGRoot = button.Object();
    stage.VisibleBG = AddStagePart(face, "stage-glow", {0, -18}).Object();
    stage.StageBG = AddStagePart(face, "stage-playable");
    stage.stageNumberLabel = AtDepth(MapPlan::kNumberDepth, AddLabel(face, "", {}, {0, 10}, {84, 56}));
    for (std::size_t index = 0; index < kSockets.size(); ++index) {
        ui::Image& socket = AddStagePart(face, "star_blank_03", kSockets.at(index).at);
        socket.Object().SetLocalEulerAngles({0, 0, kSockets.at(index).tilt});
        stage.StarBG.at(index) = socket;
        // The star is a child of its socket, so it takes over the socket's place and tilt and
        // needs none of its own.
        stage.star.at(index) = AddStagePart(socket.Object(), "stage-star");
    }
    stage.StageDifficultSprite = AddStagePart(face, "stage_icon", {-54, -26});
    stage.StageTypeSprite = AddStagePart(face, "button0", {54, -26});
    return stage;
}

// The image starts with an empty sprite and a fixed size.
ui::Image& AddSceneryPart(SceneObject& row, std::string name, Vec2 size, int depth) {
    return AtDepth(depth, row.AddChild(std::move(name)).Add<ui::Image>(Sprite(), size));
}

void BuildRow(SceneObject& row) {
    constexpr int kBackgrounds = 5;
    auto& container = row.Add<ScrollLevelContainer>();
    for (int index = 0; index < kBackgrounds; ++index) {
        // Depth 0 puts the ground behind the landmarks, which are at 1, and the plants, which are
        // at 2.
        container.BackGrounds.emplace_back(AddSceneryPart(row, "Ground", {720, 184}, 0));
    }
    auto& scenery = row.Add<RowScenery>();
    scenery.Container = container;
    scenery.Grove = AddSceneryPart(row, "Grove", {344, 220}, MapPlan::kPlantDepth);
    scenery.Verge = AddSceneryPart(row, "Verge", {128, 168}, MapPlan::kPlantDepth);
    const ScrollStageItem& stage = AddStage(row);
    // Both listeners point at components of this same row, so the captured reference to the stage
    // stays good after the builder returns.
    container.OnFilled.Add({&scenery, &RowScenery::Dress});
    container.OnFilled.Add({&stage, [&stage] { TintNumber(stage); }});
}

void BuildMarker(SceneObject& marker) {
    constexpr float kRest = 112;
    SceneObject& pin = AtDepth(MapPlan::kMarkerDepth, AddImage(marker, "stage-marker", {0, kRest})).Object();
    // The first and the last key are equal, so the loop has no jump: up by 14 in 0.6 s and back by
    // 1.2 s. The pin moves inside the marker, whose own position stays free.
    const Keys<float> bob{{0, kRest}, {0.6f, kRest + 14, Ease::InOutSine}, {1.2f, kRest, Ease::InOutSine}};
    marker.Add<Animator>().AddState("Bob", Clip().Y(pin, bob).Looping());
}

void BuildClosedGoldBox(SceneObject& object) {
    auto& box = object.Add<GoldBoxItem>();
    SceneObject& picture = AtDepth(MapPlan::kMarkerDepth, AddImage(object, "gold-box", {}, kGoldBoxSize)).Object();
    // The rattle ends at 0.42 s. Waiting is stretched to 2.5 s, which leaves about 2 s of rest
    // between rattles, while Opening ends with the swelling at 0.5 s and then calls ChangeGoldBox.
    const Keys<float> rattle{{0, 0}, {0.08f, 9}, {0.2f, -9}, {0.32f, 6}, {0.42f, 0}};
    object.Add<Animator>()
        .AddState("Waiting", Clip().Turn(picture, rattle).Lasting(2.5f).Looping())
        .AddState("Opening", Clip()
                                 .Turn(picture, rattle)
                                 .Scale(picture, {{0, 1}, {0.5f, 1.3f}})
                                 .AtEnd({&box, &GoldBoxItem::ChangeGoldBox}))
        .AddTransition({.from = "Waiting", .to = "Opening", .when = GoldBoxItem::kOpening});
}

void BuildOpenedGoldBox(SceneObject& object) {
    object.Add<ui::Image>(Sprite("gold-box-open"), kGoldBoxSize).Depth = MapPlan::kMarkerDepth;
    object.Add<OpenGoldBox>();
}

/// Gives an episode's button its picture and its name, once the menu has told it which episode it is.
class EpisodeLook : public Component {
    // This cannot be done in the builder, where the episode's number is not set yet. It relies on
    // an EpisodeMenuButton on the same object.
    void OnStart() override {
        const EpisodeMenuButton& button = *Object().Get<EpisodeMenuButton>();
        // The picture repeats but the name does not: episode 4 shows "episode-1", as (4 - 1) % 3 +
        // 1 is 1, and its button is named "Episode4".
        button.Sprite->SetSpriteName(fmt::format("episode-{}", MapPlan::LookOf(button.Episode)));
        button.Trigger->Object().SetName(fmt::format("Episode{}", button.Episode));
    }
};

void BuildEpisodeButton(SceneObject& object) {
    constexpr float kSize = 88;
    constexpr Vec2 kPictureAt{0, 10};
    auto& episode = object.Add<EpisodeMenuButton>();
    object.Add<EpisodeLook>();
    // The buttons take the choice and the command from the same MapAssets, which is how they work
    // on one selection.
    episode.SelectEpisode = PerRun<MapAssets>().ChosenEpisode;
    episode.SelectEpisodeCommand = PerRun<MapAssets>().SelectEpisode;
    episode.Trigger = AddButton(object, "Episode", {}, {96, 112});

    SceneObject& face = *episode.Trigger->Face;
    // "episode-1" is a placeholder until EpisodeLook starts.
    episode.Sprite = AddIcon(face, "episode-1", kPictureAt, kSize);
    episode.Cover = AddIcon(face, "episode-cover", kPictureAt, kSize);
    SceneObject& ring = AddIcon(face, "episode-current", kPictureAt, kSize).Object();
    episode.InProgressSprite = ring;
    episode.InProgressAnimation = ring.Add<Animator>().AddState(
        "Pulse", Clip().Scale(ring, {{0, 1}, {0.7f, 1.08f, Ease::InOutSine}, {1.4f, 1, Ease::InOutSine}}).Looping());
    episode.Number = AddLabel(face, "", OnColor(Hue::Purple, 30), {30, -16}, {44, 40});
    // Narrower than the picture, so that a long name shrinks and keeps clear of its neighbours'.
    episode.Title = AddLabel(face, "", Caption(19), {0, -43}, {kSize - 8, 26});
    episode.Title->Object().Add<TextLocalization>(kTextEpisode);
}

} // namespace

Template MapRowTemplate() {
    return {"Row", BuildRow};
}

Template StageMarkerTemplate() {
    return {"StageMarker", BuildMarker};
}

Template ClosedGoldBoxTemplate() {
    return {"GoldBox", BuildClosedGoldBox};
}

Template OpenedGoldBoxTemplate() {
    return {"OpenedGoldBox", BuildOpenedGoldBox};
}

Template EpisodeButtonTemplate() {
    return {"EpisodeButton", BuildEpisodeButton};
}

} // namespace palq
