#include "devtools/editor/TileOptions.hpp"

namespace palq {

PanelSort SlotOf(PanelType kind) {
    using enum PanelType;
    switch (kind) {
    case Default_Full:
    case Default_Empty:
    case Creator_Empty:
        return PanelSort::Default;
    case Relic:
        return PanelSort::Bottom;
    case Jam:
    case Wafer_floor:
    case Relic_Hide:
    case FireWallBlock:
        return PanelSort::Floor;
    case Warp_In:
    case Warp_Out:
    case FoodArrive:
    case JellyBearStart:
    case HunterArrive:
        return PanelSort::Top;
    default:
        // The cages and the creators; all but the last of them have negative numbers.
        return ToInt(kind) < 0 || kind == Creator_FireTimeBomb ? PanelSort::Upper : PanelSort::Under;
    }
}

void BaseTileDropDownOption::Init() {
    if (!m_Image) {
        m_Image = Object().Get<ui::Image>();
    }
}

} // namespace palq
