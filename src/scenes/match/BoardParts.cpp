#include "scenes/match/BoardParts.hpp"

#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/PanelOrderSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/Border.hpp"
#include "game/match/board/GravityDisplayer.hpp"

namespace palq {
namespace {

void AddGravityDisplay(SceneObject& cell) {
    auto& arrow = cell.AddChild("Arrow").Add<SpriteRenderer>();
    arrow.Color = Color::White().WithAlpha(0);

    auto& display = cell.Add<GravityDisplayer>();
    display.target = arrow;
    display.DropDirections = {Sprite("board-arrow-down"), Sprite("board-arrow-up"), Sprite("board-arrow-right"),
                              Sprite("board-arrow-left")};
    display.alphaCurve = {{0, 0}, {0.3f, 0.85f}, {0.55f, 0.85f}, {1, 0}};
    display.positionCurve = {{0, 0}, {0.5f, 0.6f}, {1, 1}};
}

} // namespace

Template CellTemplate() {
    return {"Cell", [](SceneObject& object) {
                auto& cell = object.Add<Board>();
                cell.PanelOrder = PerRun<SettingsAssets>().PanelOrder;
                cell.GameSettings = PerRun<SettingsAssets>().Game;
                AddGravityDisplay(object);
            }};
}

Border& BuildBorder(SceneObject& field, Ref<BoolVariable> visibility) {
    constexpr Vec3 kBehindTheFloor{0, 0, 1.5f};
    SceneObject& object = field.AddChild("Border", kBehindTheFloor);
    // The mesh's y grows with the row, and the world's the other way.
    object.SetLocalScale({1, -1, 1});
    // One band for each stripe, widest first, so that stripes merge where the outline folds or meets itself.
    for (const char* stripe : {"board-rim-edge", "board-rim-gold", "board-rim-cream", "board-rim-well"}) {
        object.AddChild(stripe).Add<MeshRenderer>().Sprite = Sprite(stripe);
    }

    auto& border = object.Add<Border>();
    border.Visibility = std::move(visibility);
    border.BlockPixel = MatchDefines::TileWidth * kWorldPixelsPerUnit;
    border.round = 5;
    border.cornerSegments = 6;
    border.lineWidth = 30;
    // The rim is the same all along, so it need not repeat.
    border.lineUVScale = 0;
    return border;
}

} // namespace palq
