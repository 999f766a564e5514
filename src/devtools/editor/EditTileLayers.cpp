/*
 * Changes what lies on one cell of the editor's board, keeping one layer per PanelSort and
 * clearing whatever cannot stay beside a new one. A click enters through SetPanel_Click, which may
 * spread over several cells, while loading calls SetPanel directly. SetPanel first makes room,
 * then places the layer through Show, and saves last if asked to. The numbers of warps and relics,
 * PanelT_Value and PanelB_Value, live outside the slots and have to be set before SetPanel turns
 * them into text.
 */
#include <algorithm>

#include "devtools/editor/DropDirectionMask.hpp"
#include "devtools/editor/EditTile.hpp"
#include "devtools/editor/EditTileSystem.hpp"
#include "devtools/editor/TileDropDown.hpp"
#include "game/match/board/PanelModel.hpp"
#include "game/match/layers/Panel.hpp"

namespace palq {
namespace {

using enum PanelType;

// The range test needs the four parts to stay consecutive in PanelType, and PlaceSquare's
// arithmetic needs the same.
bool IsCake(PanelType kind) {
    return kind >= Cake_A && kind <= Cake_D;
}

bool IsJewelTree(PanelType kind) {
    return kind >= JewelTree_A && kind <= JewelTree_D;
}

// Creator_FireTimeBomb is named apart from the range, so a new creator counts only if it falls
// inside the range or is added here too.
bool IsCreator(PanelType kind) {
    return (kind >= Creator_Key_TimeBomb && kind <= Creator_Food) || kind == Creator_FireTimeBomb;
}

// Expects the palette to have an option for this kind and defence. Where that is not certain, as
// with a loaded level, ShowLayer tests the palette's answer first.
PanelTileOption& OptionFor(PanelType kind, int defence = PanelTileOption::kNoDefence) {
    return *TileDropDown::GetPanelComp(kind, defence);
}

/// Where a layer of the top slot is drawn; without a size, at its sprite's own.
struct Placement {
    PanelType kind;
    Vec2 at;
    Vec2 size{};
};

// Each kind of the Top sort needs an entry, since PlaceTop relies on finding one.
constexpr std::array<Placement, 5> kTopPlacements{{
    {HunterArrive, {40, 20}},
    {JellyBearStart, {40, -70}, {60, 60}},
    {FoodArrive, {40, -75}, {40, 40}},
    {Warp_Out, {40, -10}},
    {Warp_In, {40, -70}},
}};

} // namespace

bool EditTile::Holds(PanelType kind) const {
    const Ref<PanelTileOption>& option = Slots.at(ToInt(SlotOf(kind))).option;
    return option && option->m_PanelType == kind;
}

void EditTile::SetPanel(PanelTileOption& option, bool save) {
    const PanelType kind = option.m_PanelType;
    if (!CheckPossibleItem(option)) {
        ClearItem();
    }
    if (!CheckPossibleTogetherMission(option)) {
        Empty(PanelSort::Floor);
    }
    // The floor is laid with Show and not with SetPanel, whose way through PlaceDefault ends in
    // PlacePlainPiece and could bring back the piece that ClearItem has just removed.
    if (option.m_PanelSort != PanelSort::Default && !Holds(Default_Full)) {
        Show(OptionFor(Default_Full));
    }

    // Emptying comes before placing: it runs up to Top, and could otherwise take the new layer
    // away with the old ones.
    if (IsCake(kind)) {
        EmptyFrom(PanelSort::Under);
    } else if (IsJewelTree(kind) || IsCreator(kind)) {
        EmptyFrom(PanelSort::Bottom);
    }
    if (option.m_PanelSort == PanelSort::Default) {
        PlaceDefault(option);
    } else if (option.m_PanelSort == PanelSort::Top) {
        PlaceTop(option);
    } else if (option.m_PanelSort != PanelSort::Floor || CheckBoardMission()) {
        // A Floor layer lands only when every layer already on the cell allows one; otherwise it
        // is left out without a report.
        Show(option);
    }

    if (kind == Relic) {
        PanelB_Text->Text = fmt::to_string(PanelB_Value);
        PanelB_Text->Object().SetActive(true);
    } else if (kind == ConveyerBelt) {
        ConveyerBeltUpdate(save);
    }
    if (save) {
        SaveCopyData();
    }
}

void EditTile::SetPanel_Click(PanelTileOption& option) {
    if (option.m_PanelType == Cake_A || option.m_PanelType == JewelTree_A) {
        PlaceSquare(option);
    } else if (option.m_PanelType == Relic) {
        // Each cell of the relic keeps the index of the clicked corner, so they all show the same
        // number. The value goes in first because SetPanel copies it into the text.
        for (const Ref<EditTile>& cell : GetRelicBoads(option.Defence)) {
            cell->PanelB_Value = INDEX;
            cell->SetPanel(option, true);
        }
    } else {
        SetPanel(option, true);
    }
}

// Default_Full gives way to Default_Empty, any other floor to Default_Full, and a layer of another
// sort just leaves its slot empty.
void EditTile::DeletePanel(const PanelTileOption& option) {
    if (option.m_PanelType == Default_Full) {
        ResetDropDir();
        SetPanel(OptionFor(Default_Empty), true);
    } else if (option.m_PanelSort == PanelSort::Default) {
        SetPanel(OptionFor(Default_Full), true);
    } else {
        Empty(option.m_PanelSort);
    }
    // The deleted kind had kept pieces out, so the cell gets a plain one now.
    if (!PanelModel::Instance->GetPanel(option.m_PanelType).ItemExist) {
        PlacePlainPiece(false);
    }
    SaveCopyData();
}

// Lists the cells a relic would cover with this cell as its top left corner. The list is empty if
// the relic does not fit or would overlap another, and a click then changes nothing. Defence 4
// picks kSizes[3], three wide and two high: INDEX to INDEX + 2, and the three cells one row below.
// X is checked beforehand, since a column too many would run into the next row.
std::vector<Ref<EditTile>> EditTile::GetRelicBoads(int defence) const {
    constexpr std::array<glm::ivec2, 5> kSizes{{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};
    if (!IsDefined(static_cast<SteleType>(defence))) {
        return {};
    }
    const glm::ivec2 size = kSizes.at(defence - 1);
    if (X + size.x > kBoardSize || Y + size.y > kBoardSize) {
        return {};
    }
    std::vector<Ref<EditTile>> cells;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            cells.push_back(Edit_Mgr->GetEBoard(INDEX + column + row * kBoardSize));
        }
    }
    if (std::ranges::any_of(cells, [](const Ref<EditTile>& cell) { return cell->Holds(Relic); })) {
        cells.clear();
    }
    return cells;
}

// An empty slot passes, which lets AllLayers run the test over all slots.
bool EditTile::CheckPossibleItem(const Ref<PanelTileOption>& option) {
    return !option || PanelModel::Instance->GetPanel(option->m_PanelType).ItemExist;
}

bool EditTile::CheckPossibleTogetherMission(const Ref<PanelTileOption>& option) {
    return !option || PanelModel::Instance->GetPanel(option->m_PanelType).TogetherMission;
}

bool EditTile::CheckPossibleItem() const {
    return AllLayers(&CheckPossibleItem);
}

bool EditTile::CheckBoardMission() const {
    return AllLayers(&CheckPossibleTogetherMission);
}

// A cell without any layer passes no test.
bool EditTile::AllLayers(bool (*test)(const Ref<PanelTileOption>&)) const {
    return std::ranges::any_of(Slots, [](const Slot& slot) { return static_cast<bool>(slot.option); }) &&
           std::ranges::all_of(Slots, test, &Slot::option);
}

void EditTile::Show(PanelTileOption& option) {
    // A belt must not empty its slot here: ShowLayer has already filled m_ConveyerBeltInfo, and
    // Empty would reset it.
    const bool continuesBelt = option.m_PanelType == ConveyerBelt;
    if (option.m_PanelSort == PanelSort::Under && !continuesBelt) {
        Empty(PanelSort::Under);
    }
    Slot& slot = SlotFor(option.m_PanelSort);
    slot.option = option;
    // Default_Full takes its sprite from the parity of INDEX, so neighbours in a row differ: cell
    // 0 gets PanelD_Spr1, cell 1 PanelD_Spr2.
    const Sprite checker = INDEX % 2 == 0 ? PanelD_Spr1 : PanelD_Spr2;
    slot.image->Sprite = option.m_PanelType == Default_Full ? checker : option.m_Image->Sprite;
    slot.image->Color = option.m_Image->Color;
    slot.image->Object().SetLocalEulerAngles({});
    slot.image->Object().SetActive(true);
}

// What a sort keeps outside its slot is reset along with it, so that a later layer does not
// inherit an old number.
void EditTile::Empty(PanelSort sort) {
    Slot& slot = SlotFor(sort);
    slot.option = nullptr;
    slot.image->Object().SetActive(false);
    if (sort == PanelSort::Bottom) {
        PanelB_Value = 0;
        PanelB_Text->Object().SetActive(false);
    } else if (sort == PanelSort::Under) {
        // With any other index, a belt laid here would pass for a part of the one that starts there.
        m_ConveyerBeltInfo = {.WaropIndex = INDEX};
        PanelUn_Img_Sub->Object().SetActive(false);
    } else if (sort == PanelSort::Top) {
        PanelT_Value = 0;
        PanelT_Text->Object().SetActive(false);
    }
}

// Counts on PanelSort being numbered consecutively up to Top. The piece goes too, whatever the
// lowest sort is.
void EditTile::EmptyFrom(PanelSort lowest) {
    for (int sort = ToInt(lowest); sort <= ToInt(PanelSort::Top); ++sort) {
        Empty(static_cast<PanelSort>(sort));
    }
    ClearItem();
}

void EditTile::PlaceDefault(PanelTileOption& option) {
    constexpr float kHoleOpacity = 0.2f;
    // A full floor slides under the layers that are there, while any other floor clears the cell
    // first.
    if (option.m_PanelType == Default_Full) {
        Show(option);
        PlacePlainPiece(false);
        return;
    }
    EmptyFrom(PanelSort::Default);
    Show(option);
    if (option.m_PanelType == Default_Empty) {
        // Show has just set the option's own sprite and colour, so the faint look is applied after
        // it.
        ui::Image& floor = *SlotFor(PanelSort::Default).image;
        floor.Sprite = PanelD_Spr1;
        floor.Color = Color::Black().WithAlpha(kHoleOpacity);
    }
}

void EditTile::PlaceTop(PanelTileOption& option) {
    const bool isWarp = option.m_PanelType == Warp_In || option.m_PanelType == Warp_Out;
    // A warp keeps its PanelT_Value, which Empty would turn to 0, and the text would read "ID: 0".
    if (!isWarp) {
        Empty(PanelSort::Top);
    }
    Show(option);

    const Placement& placement = *std::ranges::find(kTopPlacements, option.m_PanelType, &Placement::kind);
    ui::Image& image = *SlotFor(PanelSort::Top).image;
    image.Object().SetLocalPosition({placement.at, 0});
    // Has to follow Show, since the size may come from the new sprite: JellyBearStart is fixed at
    // 60 by 60, but Warp_In names no size.
    image.Size = placement.size == Vec2{} ? image.Sprite.Size() : placement.size;
    PanelT_Text->Text = fmt::format("ID: {}", PanelT_Value);
    PanelT_Text->Object().SetActive(isWarp);
}

// The four parts of a cake or a jewel tree have consecutive numbers, in reading order.
void EditTile::PlaceSquare(const PanelTileOption& corner) {
    for (int part = 0; part < 4; ++part) {
        const int x = X + part % 2;
        const int y = Y + part / 2;
        // For part 3 both offsets are 1, so Cake_A yields Cake_D diagonally below. Parts past the
        // right or bottom edge are skipped; without the test on x they would land at the start of
        // the next row.
        if (x < kBoardSize && y < kBoardSize) {
            const auto kind = static_cast<PanelType>(ToInt(corner.m_PanelType) + part);
            Edit_Mgr->GetEBoard(x + y * kBoardSize)->SetPanel(OptionFor(kind, corner.Defence), true);
        }
    }
}

} // namespace palq
