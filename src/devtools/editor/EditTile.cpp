/*
 * Paints and erases one editor cell and copies the result into the level. A press sets the shared
 * button flags and then acts as an entry; while the button is held, entering further cells applies
 * the selected option to them too. The release turns the cells passed over into a belt, if that is
 * the selected option, and empties their list. Init has to set INDEX and Reset has to fetch the
 * level before SaveCopyData can write.
 */
#include "devtools/editor/EditTile.hpp"

#include <algorithm>

#include "devtools/editor/DropDirectionMask.hpp"
#include "devtools/editor/EditTileSystem.hpp"
#include "devtools/editor/TileDropDown.hpp"
#include "engine/input/Input.hpp"

namespace palq {

void EditTile::Init(int x, int y) {
    X = x;
    Y = y;
    // Cells are numbered row by row: x 3 and y 2 give 3 plus two full rows.
    INDEX = x + kBoardSize * y;
    CoordinatesText->Text = fmt::format("{0},{1}", x, y);
}

void EditTile::Reset() {
    // Edits go to the level fetched here, so a cell needs a new Reset when the editor changes
    // levels.
    CCS = Edit_Mgr->CSD;
    EmptyFrom(PanelSort::Default);
    CoordinatesText->Object().SetActive(false);
}

void EditTile::SetItem(const Ref<ItemTileOption>& option, bool save) {
    if (!option || !CheckPossibleItem()) {
        return;
    }
    Item_TileOption = option;
    const ui::Image& picture = *option->m_Image;
    Item_Img->Sprite = picture.Sprite;
    Item_Img->Color = picture.Color;
    // The height stays and the width follows the picture's proportions: at a height of 60, a
    // picture of 40 by 80 becomes 30 wide. The picture's height must not be zero.
    Item_Img->Size.x = Item_Img->Size.y * picture.Size.x / picture.Size.y;
    Item_Img->Object().SetActive(true);
    if (save) {
        SaveCopyData();
    }
}

void EditTile::DeleteItem() {
    if (!Item_TileOption) {
        return;
    }
    ClearItem();
    if (Edit_Mgr->isControl) {
        SaveCopyData();
    } else {
        PlacePlainPiece(true);
    }
}

void EditTile::ClearItem() {
    Item_TileOption = nullptr;
    Item_Img->Object().SetActive(false);
}

void EditTile::PlacePlainPiece(bool save) {
    SetItem(*TileDropDown::GetItemComp(ItemType::Normal, ColorType::Rnd), save);
}

void EditTile::SetDropDir(const DropTileOption& option, bool save) {
    Drop_DirectionMask->SetDropImage(option);
    if (save) {
        SaveCopyData();
    }
}

void EditTile::DeleteDropDir() {
    ResetDropDir();
    SaveCopyData();
}

// Erased arrows leave the cell falling from above, as every level does unless it says otherwise, and it shows so.
void EditTile::ResetDropDir() {
    Drop_DirectionMask->DeleteDropImage();
    // SetDropImage only adds an arrow, so the others have to be hidden first.
    Drop_DirectionMask->SetDropImage(*TileDropDown::GetDropComp(DROP_DIR::U));
}

void EditTile::IninDropDir(const std::vector<DROP_DIR>& directions) {
    Drop_DirectionMask->DeleteDropImage();
    for (const DROP_DIR from : directions) {
        // Not saved, because after each arrow but the last the level would receive an incomplete
        // set.
        SetDropDir(*TileDropDown::GetDropComp(from), false);
    }
}

void EditTile::SetEtc(const EtcTileOption& option) {
    SetMark(option, true);
}

void EditTile::DeleteEtc(const EtcTileOption& option) {
    SetMark(option, false);
}

void EditTile::SetMark(const EtcTileOption& option, bool marked) {
    ui::Image& image = option.m_EtcType == EtcType::Focus ? *Etc_Img_Focus : *Etc_Img_TutorialMask;
    image.Sprite = option.m_Image->Sprite;
    image.Object().SetActive(marked);
    // Marks are kept by the editor under the cell's index; SaveCopyData does not write them.
    Edit_Mgr->SetMark(option.m_EtcType, INDEX, marked);
}

void EditTile::SaveCopyData() {
    CCS->DropDirs.at(INDEX) = Drop_DirectionMask->DropComps();

    std::vector<PanelData>& layers = CCS->panels.at(INDEX).listinfo;
    // The list is rebuilt in slot order, and an empty slot leaves no entry, so an entry's position
    // does not tell its slot.
    layers.clear();
    for (const Slot& slot : Slots) {
        if (!slot.option) {
            continue;
        }
        PanelData& layer = layers.emplace_back(slot.option->m_PanelType, slot.option->Defence);
        if (slot.option->m_PanelSort == PanelSort::Bottom) {
            layer.value = PanelB_Value;
        } else if (slot.option->m_PanelSort == PanelSort::Top) {
            layer.value = PanelT_Value;
        } else if (layer.paneltype == PanelType::ConveyerBelt) {
            layer.addData = ToJson(m_ConveyerBeltInfo);
        }
    }

    // Without a piece both entries become None, which overwrites those of an erased one.
    CCS->items.at(INDEX) = Item_TileOption ? Item_TileOption->m_ItemType : ItemType::None;
    CCS->colors.at(INDEX) = Item_TileOption ? Item_TileOption->m_ColorType : ColorType::None;
    Edit_Mgr->TextInfoUpdate();
}

void EditTile::EventPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Middle) {
        isDown = true;
        isLeftDown = event.button == PointerButton::Left;
        // The pointer is already over this cell, so the press itself has to apply the option.
        EventPointerEnter();
    }
}

void EditTile::EventPointerEnter() {
    MouseOver = true;
    // Without a button held, entering only marks the cell as the one that the wheel acts on.
    if (!isDown) {
        return;
    }
    if (isLeftDown) {
        ListEboard_Add();
        OnLeftSingleDown();
    } else {
        OnRightSingleDown();
    }
}

void EditTile::EventPointerUp() {
    isDown = false;
    // Has to come before the list is cleared, since it reads the belt's cells from it.
    ConveyerBeltSetting();
    ListEboard_Clear();
}

void EditTile::OnLeftSingleDown() {
    const Ref<BaseTileDropDownOption> option = Edit_Mgr->SelectBaseTileDropDownOption();
    if (const auto piece = option.As<ItemTileOption>()) {
        SetItem(piece, true);
    } else if (const auto layer = option.As<PanelTileOption>()) {
        SetPanel_Click(*layer);
    } else if (const auto direction = option.As<DropTileOption>()) {
        SetDropDir(*direction, true);
    } else if (const auto mark = option.As<EtcTileOption>()) {
        SetEtc(*mark);
    }
}

void EditTile::OnRightSingleDown() {
    const Ref<BaseTileDropDownOption> option = Edit_Mgr->SelectBaseTileDropDownOption();
    if (option.As<ItemTileOption>()) {
        DeleteItem();
    } else if (const auto layer = option.As<PanelTileOption>()) {
        DeletePanel(*layer);
    } else if (option.As<DropTileOption>()) {
        DeleteDropDir();
    } else if (const auto mark = option.As<EtcTileOption>()) {
        DeleteEtc(*mark);
    }
}

void EditTile::ListEboard_Add() {
    // A cell that is crossed twice keeps its first place, as the order of the list becomes the
    // order of the belt.
    if (std::ranges::count(*List_EBoard, this) == 0) {
        List_EBoard->emplace_back(this);
    }
}

void EditTile::OnCreate() {
    Edit_Mgr = EditTileSystem::Instance;
}

void EditTile::OnFrame() {
    const float AxiScrollWheel = Input::Wheel();
    if (!MouseOver || AxiScrollWheel == 0) {
        return;
    }
    if (Edit_Mgr->isControl) {
        // Only the wheel's direction counts, so a fast turn still changes the id by one per frame.
        ChangeWarpId(AxiScrollWheel > 0 ? 1 : -1);
    } else {
        TurnBeltEnd(AxiScrollWheel < 0);
    }
}

} // namespace palq
