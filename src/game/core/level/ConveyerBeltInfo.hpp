#pragma once

#include "engine/core/Json.hpp"

namespace palq {

PALQ_ENUM(ConveyerBeltType, Start, Mid, End);
PALQ_ENUM(ConveyerBeltDir, Left, Top, Right, Bottom);

/// One cell of a conveyor belt. Its JSON text is the `addData` of the cell's belt layer.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    /// The side by which pieces enter the cell.
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
    /// The index of the belt's first cell, by which all its cells are known to belong together.
    int WaropIndex = 0;

    PALQ_JSON_FIELDS(Type, Dir_In, Dir_Out, WaropIndex)
};

} // namespace palq
