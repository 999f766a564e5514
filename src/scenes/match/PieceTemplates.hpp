#pragma once

#include <vector>

#include "game/match/board/ItemModel.hpp"

namespace palq {

/// A template for every kind of piece, as ItemModel::List_Item takes them.
std::vector<ItemObj> PieceTemplates();

} // namespace palq
