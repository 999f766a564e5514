/*
 * Builds the layers of a cell, records what they mean for it, and gives them back to the pool.
 * GenPanel adds to the cell's stack and GenSpecialPanel makes panels that live in lists outside
 * it; both go through MakePanel, Init and Register, which raises flags, fills those lists and
 * links warp ends. Clearing is split up: PanelDestroy handles the floor and the stack,
 * SpecialPanelDestory the special lists, AddMgrVarClear the lists of stacked layers, and
 * ClearLayerLinks the cell's flags and links.
 */
#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/settings/PanelOrderSettings.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/CreatorKinds.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/board/PanelModel.hpp"
#include "game/match/layers/BottleCagePanel.hpp"
#include "game/match/layers/ConveyerBeltPanel.hpp"
#include "game/match/layers/FoodArvPanel.hpp"
#include "game/match/layers/HunterArvPanel.hpp"
#include "game/match/layers/RelicPanel.hpp"
#include "game/match/layers/RingPanel.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

struct LayerFlag {
    PanelType layer;
    // A pointer to the member lets one table serve both for raising the flags in Register and for
    // lowering them in ClearLayerLinks.
    bool Board::* flag;
};

/// The flags that layers set on their cell, besides those of kCreatorKinds.
constexpr std::array<LayerFlag, 13> kLayerFlags{{
    {PanelType::Creator_Empty, &Board::m_IsCreatorEmpty},
    {PanelType::Cake_A, &Board::m_IsCakeBoard},
    {PanelType::Cake_B, &Board::m_IsCakeBoard},
    {PanelType::Cake_C, &Board::m_IsCakeBoard},
    {PanelType::Cake_D, &Board::m_IsCakeBoard},
    {PanelType::Ring, &Board::m_IsRingBoard},
    {PanelType::Jam, &Board::m_IsJamBoard},
    {PanelType::CombineBread, &Board::m_IsCombineBoard},
    {PanelType::Ice_Cage, &Board::m_IsIceCageBoard},
    {PanelType::Lolly_Cage, &Board::m_IsLollyCageBoard},
    {PanelType::ConveyerBelt, &Board::m_IsConveyerBeltBoard},
    {PanelType::Warp_In, &Board::m_IsWarpInBoard},
    {PanelType::Warp_Out, &Board::m_IsWarpOutBoard},
}};

/// Calls `visit` with each kind of layer that sets a flag, and that flag.
template <class Visitor>
void ForEachLayerFlag(Board& cell, Visitor visit) {
    for (const LayerFlag& row : kLayerFlags) {
        visit(row.layer, cell.*row.flag);
    }
    for (const CreatorKind& row : kCreatorKinds) {
        visit(row.layer, cell.*row.flag);
    }
}

void ReturnToPool(const Ref<Panel>& panel) {
    if (panel) {
        ObjectPoolSystem::Instance->Restore(panel->Object());
    }
}

template <class Layer>
void ReturnAllToPool(std::vector<Ref<Layer>>& layers) {
    // The list is emptied before the first panel goes back, so code that reaches it during the
    // loop does not find panels that are already returned.
    for (const Ref<Layer>& layer : std::exchange(layers, {})) {
        ReturnToPool(layer);
    }
}

} // namespace

// Forgets the entries without returning panels to the pool: the bottles and rings also stand in
// their cells' m_ListPanel, and PanelDestroy returns them from there.
void Board::AddMgrVarClear() {
    m_ListMagicColorBoard->clear();
    m_ListBottlePanel->clear();
    m_ListRingPanel->clear();
}

// These panels are not in m_ListPanel, so PanelDestroy does not reach them. The flags and links of
// their cells stay until ClearLayerLinks runs on each cell.
void Board::SpecialPanelDestory() {
    m_WarpCount = 0;
    ReturnAllToPool(*m_ListWarpPanel);
    ReturnAllToPool(*m_ListFoodArvPanel);
    ReturnAllToPool(*m_ListHunterArvPanel);
    ReturnAllToPool(*m_ListBearStartPanel);
    ReturnAllToPool(*m_ListConveyerBeltPanel);
}

void Board::ClearLayerLinks() {
    ForEachLayerFlag(*this, [](PanelType, bool& flag) { flag = false; });
    m_WarpOutBoard = nullptr;
    m_WarpInBoard = nullptr;
    m_FoodArrive = nullptr;
    m_HunterArrive = nullptr;
}

void Board::PanelDestroy() {
    ReturnToPool(std::exchange(m_DefaultPanel, nullptr));
    ReturnAllToPool(m_ListPanel);
}

void Board::PanelDestroy(PanelType type) {
    PanelDestroy(GetPanel(type));
}

// Taken by value because the caller may pass an element of m_ListPanel, which the erase would
// overwrite while still comparing with it. A null panel is skipped by the pool call.
void Board::PanelDestroy(Ref<Panel> panel) {
    ReturnToPool(panel);
    std::erase(m_ListPanel, panel);
}

float Board::LayerDepth(PanelType type) const {
    constexpr float kOrdersPerUnit = 100;
    // Leaves room for pieces that are lifted a little, under the layers that cover them.
    constexpr float kCoverGap = 0.5f;
    const float order = PanelOrder->GetOrder(type);
    // An order of 20 gives 0.2, while 0 gives -0.5 and -20 gives -0.7, so layers of order zero or
    // less end up beyond the gap.
    return order / kOrdersPerUnit - (order > 0 ? 0 : kCoverGap);
}

Panel& Board::MakePanel(PanelType type, Vec3 localPosition) const {
    SceneObject& object = *PanelModel::Instance->CreatePanel(type, Object());
    // The whole local transform is set, so nothing of an earlier use of the object shows.
    object.SetLocalPosition(localPosition);
    object.SetLocalEulerAngles({});
    object.SetLocalScale(1);
    return *object.Get<Panel>();
}

// The floor stays out of m_ListPanel and is not registered, so the checks on the stack do not see
// it.
void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    Panel& floor = MakePanel(type, {0, 0, LayerDepth(type)});
    floor.Init(*this, type, def, val, addInfo);
    m_DefaultPanel = floor;
}

// Finds the cell that owns a panel covering several cells. JewelTree_A is the owner, with B to its
// right, C below and D diagonally below. A Relic names its owner by index in val; the cell with
// that very index gets null and builds the panel itself.
Ref<Board> Board::AnchorOf(PanelType type, int val) const {
    switch (type) {
    case PanelType::JewelTree_B:
        return Left();
    case PanelType::JewelTree_C:
        return Top();
    case PanelType::JewelTree_D:
        return TopLeft();
    case PanelType::Relic:
        return val != Index() ? MatchMgr->ListBoard.at(val) : nullptr;
    default:
        return nullptr;
    }
}

void Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // The other cells share the owner's panel, so the owner has to be generated first. Register is
    // skipped because it has already run for the owner.
    if (const Ref<Board> anchor = AnchorOf(type, val)) {
        m_ListPanel.emplace_back(*anchor->GetPanel(type == PanelType::Relic ? type : PanelType::JewelTree_A));
        return;
    }
    Panel& panel = MakePanel(type, {0, 0, LayerDepth(type)});
    panel.Init(*this, type, def, val, addInfo);
    m_ListPanel.emplace_back(panel);
    Register(panel, type, def, val);
}

void Board::GenPanelWaitFor(PanelType type, int def, int val, const std::string& addInfo, float waitSecond) {
    StartRoutine(GenPanelLater(type, def, val, addInfo, waitSecond));
}

// The text is taken by value, since the coroutine goes on after the caller's string may be gone.
Routine Board::GenPanelLater(PanelType type, int def, int val, std::string addInfo, float waitSecond) {
    co_await Seconds(waitSecond);
    GenPanel(type, def, val, addInfo);
}

std::optional<Vec3> Board::SpecialPanelPlace(PanelType type) const {
    constexpr float kBearStartInset = -0.08f;
    switch (type) {
    case PanelType::ConveyerBelt:
        return Vec3(0, 0, LayerDepth(type));
    case PanelType::JellyBearStart:
        return GetDropPanelPostion(type, false, kBearStartInset, kBearStartInset);
    case PanelType::Warp_Out:
        return GetDropPanelPostion(type, true, 0, 0);
    case PanelType::Warp_In:
    case PanelType::FoodArrive:
    case PanelType::HunterArrive:
        return GetDropPanelPostion(type, false, 0, 0);
    default:
        return std::nullopt;
    }
}

void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    const std::optional<Vec3> place = SpecialPanelPlace(type);
    // No place means that the type belongs in GenPanel's stack.
    if (!place) {
        Log::Error("Board::Type is wrong");
        return;
    }
    Panel& panel = MakePanel(type, *place);
    if (type != PanelType::ConveyerBelt) {
        SetDropRotation(panel.Object());
    }
    panel.Init(*this, type, def, val, addInfo);
    Register(panel, type, def, val);
}

void Board::Register(Ref<Panel> panel, PanelType type, int def, int val) {
    // Flags are only raised here. Four Cake rows share one flag, so plain assignment would let the
    // Cake_B row lower what Cake_A had just raised.
    ForEachLayerFlag(*this, [type](PanelType layer, bool& flag) { flag = flag || layer == type; });

    switch (type) {
    case PanelType::MagicColor:
        m_ListMagicColorBoard->emplace_back(this);
        break;
    case PanelType::Ring:
        m_ListRingPanel->push_back(panel.As<RingPanel>());
        break;
    case PanelType::Bottle_Cage:
        m_ListBottlePanel->push_back(panel.As<BottleCagePanel>());
        break;
    case PanelType::Relic:
        panel.As<RelicPanel>()->SetSteleBoards(def);
        break;
    case PanelType::ConveyerBelt:
        m_ListConveyerBeltPanel->push_back(panel.As<ConveyerBeltPanel>());
        break;
    case PanelType::JellyBearStart:
        m_ListBearStartPanel->push_back(panel);
        break;
    case PanelType::HunterArrive:
        m_HunterArrive = m_ListHunterArvPanel->emplace_back(panel.As<HunterArvPanel>());
        break;
    case PanelType::FoodArrive:
        m_FoodArrive = m_ListFoodArvPanel->emplace_back(panel.As<FoodArvPanel>());
        break;
    case PanelType::Warp_Out:
        m_ListWarpPanel->push_back(panel);
        // The partner is looked up in the level data, not among the panels built so far, so either
        // end of a warp can be generated first.
        m_WarpInBoard = FindWarpEnd(PanelType::Warp_In, val);
        break;
    case PanelType::Warp_In:
        m_ListWarpPanel->push_back(panel);
        m_WarpOutBoard = FindWarpEnd(PanelType::Warp_Out, val);
        m_WarpCount += 1;
        break;
    default:
        break;
    }
}

// Ends belong together when their values are equal: an exit with value 2 looks for an entry with
// value 2. The lowest cell index wins, and null means that there is no partner. ListBoard must
// already hold the cells.
Ref<Board> Board::FindWarpEnd(PanelType type, int pair) const {
    const auto isTheEnd = [&](const PanelData& layer) { return layer.paneltype == type && layer.value == pair; };
    for (int index = 0; index < MatchDefines::CellCount; ++index) {
        if (std::ranges::any_of(LevelData->panels.at(index).listinfo, isTheEnd)) {
            return MatchMgr->ListBoard.at(index);
        }
    }
    return nullptr;
}

} // namespace palq
