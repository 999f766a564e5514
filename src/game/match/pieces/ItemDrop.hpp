#pragma once

#include "engine/core/Callback.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Routine.hpp"
#include "game/core/level/Directions.hpp"

namespace palq {

class Board;
class Item;

/// How a piece falls. It keeps the speed from cell to cell, so that a long fall is one smooth motion.
class ItemDrop {
public:
    /// Units a second at which a piece enters from a spawn point, and at which it leaves a cell.
    static constexpr float C_StartSpeed = 10.8f;
    static constexpr float E_StartSpeed = 0.8f;

    float C_Speed = C_StartSpeed;
    float E_Speed = E_StartSpeed;
    float Accel = 0;
    /// The length of the present streak of side drops.
    int consecutively = 0;
    /// The fall began at a spawn point.
    bool CreateDrop = false;
    /// The piece has been at rest since its last fall.
    bool FirstBoardDrop = true;

    void Copy(const ItemDrop& ida) { *this = ida; }
    /// Back to rest.
    void Init();
    /// After a side drop, whose speed the piece keeps.
    void Init_Side();

    Routine Co_ItemDrop(Ref<Item> item, Vec3 des, bool Create, bool side, Ref<Board> bd, Callback<> onComplete,
                        DROP_DIR drop_Dir);
    /// Whether a piece that comes from that side has reached or passed `des`.
    static bool Arrive(DROP_DIR drop_Dir, const Item& item, Vec3 des);

private:
    float Accelerate();
    void Land(const Board* bd, bool side);
};

} // namespace palq
