#include <algorithm>

#include "devtools/editor/EditTile.hpp"
#include "devtools/editor/EditTileSystem.hpp"
#include "game/core/util/EnumTools.hpp"

namespace palq {
namespace {

using enum ConveyerBeltDir;
using enum ConveyerBeltType;

constexpr float kQuarterTurn = 90;

glm::ivec2 Offset(int from, int to) {
    return {to % kBoardSize - from % kBoardSize, to / kBoardSize - from / kBoardSize};
}

/// The side at which a belt's first or last cell is open.
ConveyerBeltDir& OpenSide(ConveyerBeltInfo& belt) {
    return belt.Type == Start ? belt.Dir_In : belt.Dir_Out;
}

} // namespace

bool EditTile::IsArroundBoard(int c, int o) {
    const glm::ivec2 offset = glm::abs(Offset(c, o));
    return offset.x + offset.y == 1;
}

ConveyerBeltDir EditTile::GeDirOtherBoard(int c, int o) {
    const glm::ivec2 offset = Offset(c, o);
    if (offset.x != 0) {
        return offset.x < 0 ? Left : Right;
    }
    return offset.y < 0 ? Top : Bottom;
}

void EditTile::ConveyerBeltSetting() {
    const auto option = EditTileSystem::Instance->SelectBaseTileDropDownOption().As<PanelTileOption>();
    const std::vector<Ref<EditTile>>& cells = *List_EBoard;
    if (!option || option->m_PanelType != PanelType::ConveyerBelt || cells.size() < 2) {
        return;
    }
    for (std::size_t place = 0; place < cells.size(); ++place) {
        const bool first = place == 0;
        const bool last = place + 1 == cells.size();
        const int index = cells[place]->INDEX;
        cells[place]->m_ConveyerBeltInfo = {
            .Type = first ? Start : (last ? End : Mid),
            .Dir_In = first ? Left : GeDirOtherBoard(index, cells[place - 1]->INDEX),
            .Dir_Out = last ? Right : GeDirOtherBoard(index, cells[place + 1]->INDEX),
            .WaropIndex = cells.front()->INDEX,
        };
    }
    // Only now, so that no end of a belt that lay here before can close a loop with the new start.
    for (const Ref<EditTile>& cell : cells) {
        cell->ConveyerBeltUpdate(true);
    }
}

void EditTile::ConveyerBeltUpdate(bool save) {
    ShowBelt();
    // A level that is only being shown stays as its file has it.
    if (save) {
        CloseLoop();
    }
    ShowBeltEnd();
    if (save) {
        SaveCopyData();
    }
}

void EditTile::CloseLoop() {
    ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    if (belt.Type == Mid) {
        return;
    }
    const auto found = std::ranges::find_if(Edit_Mgr->m_ListEBoard, [&](const Ref<EditTile>& cell) {
        const ConveyerBeltInfo& other = cell->m_ConveyerBeltInfo;
        return cell->Holds(PanelType::ConveyerBelt) && other.WaropIndex == belt.WaropIndex &&
               other.Type == (belt.Type == Start ? End : Start);
    });
    if (found == Edit_Mgr->m_ListEBoard.end()) {
        return;
    }
    EditTile& otherEnd = **found;
    if (IsArroundBoard(INDEX, otherEnd.INDEX) && OpenSide(belt) == GetArroundDir(INDEX, otherEnd.INDEX) &&
        OpenSide(otherEnd.m_ConveyerBeltInfo) == GetArroundDir(otherEnd.INDEX, INDEX)) {
        belt.Type = otherEnd.m_ConveyerBeltInfo.Type = Mid;
        otherEnd.ConveyerBeltUpdate(true);
    }
}

void EditTile::ShowBelt() {
    const ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    const bool straight = std::abs(ToInt(belt.Dir_In) - ToInt(belt.Dir_Out)) == 2;
    const bool mirrored = !straight && Extensions::Next(belt.Dir_Out) != belt.Dir_In;
    const float turn = kQuarterTurn * static_cast<float>(ToInt(belt.Dir_In));

    ui::Image& image = *SlotFor(PanelSort::Under).image;
    image.Sprite = straight ? ConveyerBelt1 : ConveyerBelt2;
    image.Object().SetLocalEulerAngles(mirrored ? Vec3(2 * kQuarterTurn, 0, turn) : Vec3(0, 0, -turn));
}

void EditTile::ShowBeltEnd() {
    // By ConveyerBeltDir.
    constexpr std::array<Vec2, 4> kPlaces{{{10, -40}, {40, -10}, {70, -40}, {40, -70}}};
    const ConveyerBeltDir side = OpenSide(m_ConveyerBeltInfo);
    PanelUn_Img_Sub->Sprite = ConveyerBelt3;
    PanelUn_Img_Sub->UseNativeSize();

    SceneObject& post = PanelUn_Img_Sub->Object();
    post.SetActive(m_ConveyerBeltInfo.Type != Mid);
    post.SetLocalPosition({kPlaces.at(ToInt(side)), 0});
    post.SetLocalEulerAngles({0, 0, side == Left || side == Right ? 0 : kQuarterTurn});
}

void EditTile::TurnBeltEnd(bool forward) {
    if (Holds(PanelType::ConveyerBelt) && m_ConveyerBeltInfo.Type != Mid) {
        ConveyerBeltDir& side = OpenSide(m_ConveyerBeltInfo);
        side = forward ? Extensions::Next(side) : Extensions::Before(side);
        ConveyerBeltUpdate(true);
    }
}

void EditTile::ChangeWarpId(int change) {
    if (Holds(PanelType::Warp_In) || Holds(PanelType::Warp_Out)) {
        PanelT_Value = std::clamp(PanelT_Value + change, 0, kMaxWarpValue);
        SetPanel(*SlotFor(PanelSort::Top).option, true);
    }
}

} // namespace palq
