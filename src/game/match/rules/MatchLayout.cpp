/*
 * Places the board on the screen and fits the camera to it. BoardPositionSetting measures the
 * empty edges of the grid, centres the part that is seen, moves it for a banner, and then either
 * zooms the camera to the used cells or restores the plain size. The zoom reads the empty counts
 * stored just before, so it depends on that order. AnimateField slides the board in from the side.
 */
#include "engine/core/Log.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"

namespace palq {
namespace {

constexpr glm::ivec2 kLastCell{MatchDefines::MaxX - 1, MatchDefines::MaxY - 1};
/// From the first cell to the middle one, along either axis.
constexpr float kHalfSpan = kLastCell.x * MatchDefines::TileWidth / 2;

/// The rows and columns at the edges of the grid in which nothing is seen.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Margins MarginsOf(const MatchModel::Boards& boards) {
    // Starts beyond both ends, at 9 and -1, so the first cell seen replaces both values. If none
    // is seen, `last` stays negative and the margins are all 0.
    glm::ivec2 first = kLastCell + 1;
    glm::ivec2 last(-1);
    for (const Ref<Board>& board : boards) {
        if (!board->IsHole() && !board->m_IsCreatorEmpty) {
            first = glm::min(first, {board->X, board->Y});
            last = glm::max(last, {board->X, board->Y});
        }
    }
    return last.x < 0 ? Margins{} : Margins{first.x, first.y, kLastCell.x - last.x, kLastCell.y - last.y};
}

} // namespace

void MatchModel::BoardPositionSetting() {
    GameField->SetActive(true);
    const Margins empty = MarginsOf(ListBoard);
    EmptyXCount = empty.left + empty.right;
    EmptyYCount = empty.top + empty.bottom;
    TopEmptyCount = empty.top;
    BottomEmptyCount = empty.bottom;

    const float offset = FieldOffset - BannerOffset();
    const Vec3 origin(-kHalfSpan, offset + kHalfSpan, 0);
    Log::Debug("MatchManager::BoardPositionSetting: y_Offset:{}", offset);
    Log::Debug("MatchManager::BoardPositionSetting: DefaultPos:({}, {}, {})", origin.x, origin.y, origin.z);
    // Moves the field by half the difference between opposite margins. Two empty columns on the
    // left and none on the right give (0 - 2) * 0.72 / 2 = -0.72, one cell to the left. The
    // vertical term has the opposite sign because rows count downward while the world's y grows
    // upward.
    const Vec3 centring(static_cast<float>(empty.right - empty.left) * MatchDefines::TileWidth / 2,
                        static_cast<float>(empty.top - empty.bottom) * MatchDefines::TileHeight / 2, 0);
    GameField->SetPosition(origin + centring);

    if (ZommInOut) {
        ZommInOutField();
    } else {
        ResetZommInOutField();
    }
}

/// How far the board moves down to make room for a banner.
float MatchModel::BannerOffset() const {
    const auto& banner = Game->BannerAdOptionsInLevel;
    if (!banner.Use || banner.Overlay || GameModel->GameData.IsAdsFree) {
        return 0;
    }
    const float height = AdSystem::Instance->GetAdSize(AdSystem::AdType::Banner).y;
    // The view is 2 * CameraSize high, so this is half the banner's height in world units, which
    // keeps the board in the middle of what remains. With a size of 5, a banner of 100 pixels on a
    // screen of 1000 gives 0.5.
    return ApplicationSettings->Value().CameraSize * height / screenHeight;
}

void MatchModel::ZommInOutField() {
    Camera& camera = *Camera::Main();
    const float size = ApplicationSettings->Value().CameraSize;
    // The lower limit keeps a board with few cells from being magnified too far.
    const auto cellsToShow = [this](int used) { return std::max(static_cast<float>(used), LimitScaleMatchX); };
    const float width = cellsToShow(MatchDefines::MaxX - EmptyXCount) * MatchDefines::TileWidth;
    const float height = cellsToShow(MatchDefines::MaxY - EmptyYCount) * MatchDefines::TileHeight;

    const float scaleX = width / (camera.Aspect() * 2 * size - 2 * DefaultMarginX);
    const float scaleY = height / (2 * size - 2 * DefaultMarginY);
    Log::Debug("Main Camera ScaleX: {}, scaleY: {}", scaleX, scaleY);
    // The larger scale wins, so that both directions fit. With size 5, aspect 0.5, no margins and
    // 6.48 units each way, the scales are 1.296 and 0.648, and the size becomes 6.48.
    camera.OrthographicSize = size * std::max(scaleX, scaleY);
}

void MatchModel::ResetZommInOutField() {
    Camera::Main()->OrthographicSize = ApplicationSettings->Value().CameraSize;
}

void MatchModel::AnimateField() {
    constexpr float kStartX = 12.12f;
    constexpr float kOvershootX = -3.08f;
    constexpr float kHeight = 2.2727273f;
    // The animator and its clip are made on the first call and used again after that.
    if (!GameField->Get<Animator>()) {
        GameField->Add<Animator>().AddState("appear",
                                            Clip()
                                                .X(*GameField, {{0, kStartX}, {0.7f, kOvershootX}, {0.8f, -kHalfSpan}})
                                                .Y(*GameField, {{0, kHeight}, {1, kHeight}}));
    }
    GameField->Get<Animator>()->Play("appear");
    // Puts the field at the clip's first position at once, outside its resting place.
    GameField->SetPosition({kStartX, kHeight, 0});
}

} // namespace palq
