#include "game/match/pieces/ItemDrop.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {
namespace {

constexpr float kTopSpeed = 35;
// Gained in each frame.
constexpr float kSpawnedAccel = 0.08f;
constexpr float kFallAccel = 0.14f;

constexpr float kSideSpeed = 4;
constexpr float kSideSpeedPerDrop = 1.2f;

/// Further than this from its destination, a piece has missed it.
constexpr float kLostDistance = 10;
/// This near to the far side of a warp, a piece is out of sight.
constexpr float kVanishDistance = 0.2f;

} // namespace

void ItemDrop::Init() {
    CreateDrop = false;
    FirstBoardDrop = true;
    E_Speed = E_StartSpeed;
    C_Speed = C_StartSpeed;
    Accel = 0;
}

void ItemDrop::Init_Side() {
    CreateDrop = false;
    FirstBoardDrop = false;
    Accel = 0;
}

Routine ItemDrop::Co_ItemDrop(Ref<Item> item, Vec3 des, bool Create, bool side, Ref<Board> bd, Callback<> onComplete,
                              DROP_DIR drop_Dir) {
    CreateDrop = CreateDrop || Create;
    if (side) {
        E_Speed = kSideSpeed + kSideSpeedPerDrop * static_cast<float>(consecutively);
    }

    SceneObject& object = item->Object();
    const Vec3 direction = Normalized(des - object.Position());
    while (true) {
        object.SetPosition(object.Position() + direction * Accelerate() * Time::Delta());
        const float distance = glm::distance(object.Position(), des);
        if (distance > kLostDistance) {
            Log::Info("Block direction error: {}", drop_Dir);
            break;
        }
        if (Arrive(drop_Dir, *item, des) || (!bd && distance <= kVanishDistance)) {
            break;
        }
        co_await NextFrame();
    }

    object.SetPosition({des.x, des.y, item->m_ItemType == ItemType::Rainbow ? object.Position().z : des.z});
    item->SetTravelling(false);
    Land(bd.Get(), side);
    onComplete();
}

float ItemDrop::Accelerate() {
    if (CreateDrop) {
        Accel += kSpawnedAccel;
        return C_Speed = std::min(C_Speed + Accel, kTopSpeed);
    }
    if (FirstBoardDrop) {
        Accel += kFallAccel;
        return E_Speed = std::min(E_Speed + Accel, kTopSpeed);
    }
    return E_Speed = std::min(E_Speed + kFallAccel, kTopSpeed);
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Item& item, Vec3 des) {
    // A piece that is there already has no direction to move in, so rounding must not keep it from arriving.
    constexpr float kTolerance = 1e-5f;
    const Vec3 beyond = item.Object().Position() - des;
    switch (drop_Dir) {
    case DROP_DIR::U:
        return beyond.y <= kTolerance;
    case DROP_DIR::D:
        return beyond.y >= -kTolerance;
    case DROP_DIR::L:
        return beyond.x >= -kTolerance;
    case DROP_DIR::R:
        return beyond.x <= kTolerance;
    default:
        return false;
    }
}

void ItemDrop::Land(const Board* bd, bool side) {
    if (!bd || bd->CheckLastDrop()) {
        Init();
    } else if (side) {
        Init_Side();
    } else {
        FirstBoardDrop = false;
        // A new piece that has caught up with the others falls on at their pace.
        const auto holdsPiece = [](const Ref<Board>& cell) { return cell && cell->IsItemExist(); };
        if (CreateDrop && std::ranges::any_of(bd->GravityReference(), holdsPiece)) {
            Init();
        }
    }
}

} // namespace palq
