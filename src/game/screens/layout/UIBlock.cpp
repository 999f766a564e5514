#include "game/screens/layout/UIBlock.hpp"

#include "engine/render/Camera.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

/// Puts the widget's near edge on a height of the board's world; `side` is 1 for above it and -1 for below.
void PlaceAgainst(const ui::Widget& widget, float boardY, float side) {
    const GameModel& game = *GameModel::Instance;
    SceneObject& object = widget.Object();
    object.SetPosition(game.UICamera->ScreenToWorld(game.MatchCamera->WorldToScreen({0, boardY, 0})));
    object.SetLocalPosition(object.LocalPosition() + Vec3(0, side * widget.Size.y / 2, 0));
}

} // namespace

void UIBlock::OnEnable() {
    constexpr float kRow = 0.72f;
    constexpr float kMargin = 0.25f;
    const MatchModel& match = *MatchModel::Instance;
    const float top = match.GameField->Position().y + kRow / 2;
    PlaceAgainst(*Top_spr, top - kRow * static_cast<float>(match.TopEmptyCount) + kMargin, 1);
    PlaceAgainst(*Bottom_spr, top - kRow * static_cast<float>(kBoardSize - match.BottomEmptyCount) - kMargin, -1);
}

} // namespace palq
