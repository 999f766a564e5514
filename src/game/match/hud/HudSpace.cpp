/*
 * Goes from the board to the screen through one camera, and back through the other, dropping the
 * depth.
 */
#include "game/match/hud/HudSpace.hpp"

#include "engine/render/Camera.hpp"
#include "game/flow/GameModel.hpp"

namespace palq {

Vec3 BoardToHud(Vec3 boardPosition) {
    const GameModel& game = *GameModel::Instance;
    return {Vec2(game.UICamera->ScreenToWorld(game.MatchCamera->WorldToScreen(boardPosition))), 0};
}

} // namespace palq
