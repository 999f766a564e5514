#pragma once

#include <vector>

#include "game/match/board/PanelModel.hpp"

namespace palq {

class StringEvent;

/// A template for every kind of layer, as PanelModel::List_Panel takes them. The floors' spawn indicators drop a kind
/// when the event names it.
std::vector<PanelObj> LayerTemplates(Ref<StringEvent> removeItemEvent);

} // namespace palq
