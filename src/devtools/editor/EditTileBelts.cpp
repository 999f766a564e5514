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

/// The neighbour on that side, if it holds a cell of the same belt.
EditTile* NextOnBelt(const EditTileSystem& editor, const EditTile& cell, ConveyerBeltDir side) {
    constexpr std::array<glm::ivec2, 4> kSteps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
    const glm::ivec2 place = glm::ivec2(cell.X, cell.Y) + kSteps.at(ToInt(side));
    if (place.x < 0 || place.x >= kBoardSize || place.y < 0 || place.y >= kBoardSize) {
        return nullptr;
    }
    EditTile& next = *editor.GetEBoard(place.x + (kBoardSize * place.y));
    const bool same =
        next.Holds(PanelType::ConveyerBelt) && next.m_ConveyerBeltInfo.WaropIndex == cell.m_ConveyerBeltInfo.WaropIndex;
    return same ? &next : nullptr;
}

/// The cells of the belt with that index in their order, from its start, or for a loop from anywhere.
std::vector<EditTile*> ChainOf(const EditTileSystem& editor, int index) {
    std::vector<EditTile*> cells;
    for (const Ref<EditTile>& cell : editor.m_ListEBoard) {
        if (cell->Holds(PanelType::ConveyerBelt) && cell->m_ConveyerBeltInfo.WaropIndex == index) {
            cells.push_back(&*cell);
        }
    }
    if (cells.empty()) {
        return {};
    }
    const auto start =
        std::ranges::find(cells, Start, [](const EditTile* cell) { return cell->m_ConveyerBeltInfo.Type; });
    std::vector<EditTile*> chain{start == cells.end() ? cells.front() : *start};
    while (EditTile* next = NextOnBelt(editor, *chain.back(), chain.back()->m_ConveyerBeltInfo.Dir_Out)) {
        if (std::ranges::count(chain, next) > 0) {
            break;
        }
        chain.push_back(next);
    }
    return chain;
}

bool IsAmong(const std::vector<Ref<EditTile>>& cells, const EditTile* cell) {
    return std::ranges::count(cells, cell, [](const Ref<EditTile>& each) { return &*each; }) > 0;
}

/// What is left of a belt between the cells that were taken from it is a belt of its own, or, alone, no belt.
void MendRun(const std::vector<EditTile*>& run, const PanelTileOption& belt) {
    if (run.size() == 1) {
        run.front()->DeletePanel(belt);
        return;
    }
    for (std::size_t place = 0; place < run.size(); ++place) {
        ConveyerBeltInfo& info = run[place]->m_ConveyerBeltInfo;
        info.Type = place == 0 ? Start : (place + 1 == run.size() ? End : Mid);
        info.WaropIndex = run.front()->INDEX;
    }
    for (EditTile* cell : run) {
        cell->ConveyerBeltUpdate(true);
    }
}

/// A belt that the new one is drawn across gives up the cells that are taken, and what is left of it is mended.
void MendBeltsUnder(const EditTileSystem& editor, const std::vector<Ref<EditTile>>& taken,
                    const PanelTileOption& belt) {
    std::vector<int> indexes;
    for (const Ref<EditTile>& cell : taken) {
        if (std::ranges::count(indexes, cell->m_ConveyerBeltInfo.WaropIndex) == 0) {
            indexes.push_back(cell->m_ConveyerBeltInfo.WaropIndex);
        }
    }
    for (const int index : indexes) {
        std::vector<EditTile*> chain = ChainOf(editor, index);
        const auto isTaken = [&](const EditTile* cell) { return IsAmong(taken, cell); };
        const auto firstTaken = std::ranges::find_if(chain, isTaken);
        if (chain.empty() || std::ranges::all_of(chain, isTaken) || firstTaken == chain.end()) {
            continue;
        }
        // A loop is cut open where it was taken.
        if (chain.front()->m_ConveyerBeltInfo.Type == Mid) {
            std::ranges::rotate(chain, std::next(firstTaken));
        }
        std::vector<EditTile*> run;
        for (EditTile* cell : chain) {
            if (!isTaken(cell)) {
                run.push_back(cell);
            } else if (!run.empty()) {
                MendRun(std::exchange(run, {}), belt);
            }
        }
        if (!run.empty()) {
            MendRun(run, belt);
        }
        // Cells that were no longer linked to the rest keep to themselves, lest they pass for parts of the new belt.
        for (const Ref<EditTile>& cell : editor.m_ListEBoard) {
            ConveyerBeltInfo& info = cell->m_ConveyerBeltInfo;
            if (cell->Holds(PanelType::ConveyerBelt) && info.WaropIndex == index && !isTaken(&*cell) &&
                std::ranges::count(chain, &*cell) == 0) {
                info.WaropIndex = cell->INDEX;
                cell->ConveyerBeltUpdate(true);
            }
        }
    }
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
    MendBeltsUnder(*EditTileSystem::Instance, cells, *option);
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
