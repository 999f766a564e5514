/*
 * Builds the grid of cells, ties the spawn toggles to the level's columns and rows, and keeps the
 * counts behind the text summary. OnCreate must have gathered the toggles before OnStart creates
 * the cells and loads the first level, because loading fills both. Cells stand in m_ListEBoard row
 * by row, so a cell's place there is x + y * kBoardSize. What the designer toggles stays in the
 * toggles until ExtractForEditorData copies it into a level.
 */
#include "devtools/editor/EditTileSystem.hpp"

#include <algorithm>

#include "devtools/editor/DropDirectionMask.hpp"
#include "devtools/editor/EditTile.hpp"
#include "devtools/editor/SpawnKinds.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/ProjectSettings.hpp"

namespace palq {
namespace {

// Starts a new kind at 0 and drops counts that fall to 0 or below: taking 1 from a count of 1
// removes the entry, and a negative amount for an unlisted kind leaves no trace.
template <class Kind>
void Count(std::vector<std::pair<Kind, int>>& counts, Kind kind, int amount) {
    const auto found = std::ranges::find(counts, kind, &std::pair<Kind, int>::first);
    (found == counts.end() ? counts.emplace_back(kind, 0) : *found).second += amount;
    std::erase_if(counts, [](const auto& count) { return count.second <= 0; });
}

template <class Kind>
std::string Lines(const std::vector<std::pair<Kind, int>>& counts) {
    std::string text;
    for (const auto& [kind, count] : counts) {
        text += fmt::format("{}: {}\n", kind, count);
    }
    return text;
}

// Listing a cell again keeps its one entry, while unlisting removes every entry it has.
void SetListed(std::vector<int>& cells, int cell, bool listed) {
    if (!listed) {
        std::erase(cells, cell);
    } else if (std::ranges::count(cells, cell) == 0) {
        cells.push_back(cell);
    }
}

} // namespace

void EditTileSystem::OnCreate() {
    Instance = this;
    Engine::Current().CloseHolder = {this, &EditTileSystem::AskAndQuit};
    location = ApplicationSettings->FindDataLocation(ApplicationDataLocation::kDefault);
    for (const SpawnKind& kind : kSpawnKinds) {
        // A null offered means that the group is shown in any case. Hidden groups are searched
        // too, so a kind that the game does not offer still has toggles, and its values pass from
        // the level through them and back unchanged.
        const auto togglesIn = [&](const SceneObject& panel) {
            SceneObject& group = *panel.Find(kind.group);
            group.SetActive(!kind.offered || (*Game).*kind.offered);
            return group.GetAllInChildren<ui::Toggle>(IncludeInactive::Yes);
        };
        spawnToggles.push_back({togglesIn(*X), togglesIn(*Y)});
    }
}

void EditTileSystem::OnFrame() {
    isControl = Input::IsHeld(Key::LeftControl);
}

// Tests the index alone: a column past the right edge gives the first cell of the next row, so
// callers that work from x and y check those themselves.
Ref<EditTile> EditTileSystem::GetEBoard(int index) const {
    return index >= 0 && index < std::ssize(m_ListEBoard) ? m_ListEBoard[index] : nullptr;
}

void EditTileSystem::SetSelectBaseTileDropDownOption(Ref<BaseTileDropDownOption> option) {
    mSelectBaseTileDropDownOption = std::move(option);
    ShowArrows();
}

void EditTileSystem::ShowArrows() {
    const bool shown = static_cast<bool>(mSelectBaseTileDropDownOption.As<DropTileOption>());
    for (const Ref<EditTile>& cell : m_ListEBoard) {
        cell->Drop_DirectionMask->Object().SetActive(shown);
    }
}

// The cells come first, because loading draws on them. If the first level cannot be loaded, the
// field stays inactive and CSD null until a later load succeeds.
void EditTileSystem::CreateTileMap() {
    CreateCells();
    // There is nothing to paint on until a level has been loaded.
    EditorField->SetActive(false);
    UpdateData(ApplicationSettings->FindDataLocation(ApplicationDataLocation::kDefault),
               ProjectSettings->EditingDataSet, ProjectSettings->EditingLevel);
    if (CSD) {
        UpdateSpawnUI(*CSD);
    }
    UpdateCoordinatesUI(ProjectSettings->ShowCoordinates);
}

void EditTileSystem::CreateCells() {
    m_ListEBoard.clear();
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            SceneObject& object = EditTileTemplate.Instantiate(EditorField);
            object.SetName(fmt::format("Cell {},{}", x, y));
            // Rows grow downward, hence the minus: at 80 by 80, the cell 2,1 lies at 160, -80.
            object.SetLocalPosition({CellWidth * static_cast<float>(x), -CellHight * static_cast<float>(y), 0});
            m_ListEBoard.push_back(object.Get<EditTile>());
            m_ListEBoard.back()->Init(x, y);
        }
    }
    // The option may have been selected before these cells existed, so their arrows are brought in
    // line with it.
    ShowArrows();
}

void EditTileSystem::DestroyTileMap() {
    for (const Ref<SceneObject>& child : EditorField->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    // Emptied so that later passes over the cells do not reach destroyed ones.
    m_ListEBoard.clear();
}

void EditTileSystem::UpdateSpawnUI(const LevelData& level) {
    X->SetActive(true);
    Y->SetActive(true);
    ToggleBoxLoad(level);
}

// spawnToggles and kSpawnKinds run in parallel. Each group needs a toggle for every line, in the
// order of the lines, or at() throws.
void EditTileSystem::ToggleBoxLoad(const LevelData& level) {
    for (std::size_t kind = 0; kind < kSpawnKinds.size(); ++kind) {
        for (int line = 0; line < kBoardSize; ++line) {
            spawnToggles[kind].columns.at(line)->SetOn((level.*kSpawnKinds[kind].columns)[line]);
            spawnToggles[kind].rows.at(line)->SetOn((level.*kSpawnKinds[kind].rows)[line]);
        }
    }
}

// The target may be CSD itself, as in Save and ReLoadLevel; the copies then change nothing, and
// just the toggles are taken over. A level must be loaded, which those callers test first.
void EditTileSystem::ExtractForEditorData(LevelData& target) const {
    target.panels = CSD->panels;
    target.items = CSD->items;
    target.colors = CSD->colors;
    target.focus = CSD->focus;
    target.DropDirs = CSD->DropDirs;
    for (std::size_t kind = 0; kind < kSpawnKinds.size(); ++kind) {
        for (int line = 0; line < kBoardSize; ++line) {
            (target.*kSpawnKinds[kind].columns)[line] = spawnToggles[kind].columns.at(line)->IsOn();
            (target.*kSpawnKinds[kind].rows)[line] = spawnToggles[kind].rows.at(line)->IsOn();
        }
    }
}

void EditTileSystem::UpdateCoordinatesUI(bool shown) {
    for (const Ref<EditTile>& cell : m_ListEBoard) {
        cell->CoordinatesText->Object().SetActive(shown);
    }
}

// Needs a loaded level. The project's list is the source for tutorial marks, and the level gets a
// copy of it, just as in LoadLevel.
void EditTileSystem::SetMark(EtcType mark, int cell, bool marked) {
    if (mark == EtcType::Focus) {
        SetListed(CSD->focus, cell, marked);
    } else {
        SetListed(ProjectSettings->TutorialMaskIndexes, cell, marked);
        CSD->tutorialMask = ProjectSettings->TutorialMaskIndexes;
    }
}

// Counts afresh and by cell, so a relic of two by two adds 4. Layers of the Default sort are
// passed over, since nearly any cell would add one.
void EditTileSystem::TextInfoUpdate() {
    TextInfoInit();
    for (const Ref<EditTile>& cell : m_ListEBoard) {
        if (cell->Item_TileOption) {
            SetTextInfo(cell->Item_TileOption->m_ItemType, 1);
        }
        for (const EditTile::Slot& slot : cell->Slots) {
            if (slot.option && slot.option->m_PanelSort != PanelSort::Default) {
                SetTextInfo(slot.option->m_PanelType, 1);
            }
        }
    }
    DrawTextInfo();
}

void EditTileSystem::TextInfoInit() {
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
}

// Changes the count but not the text, which follows with DrawTextInfo.
void EditTileSystem::SetTextInfo(ItemType kind, int amount) {
    if (kind != ItemType::Normal) {
        Count(Dic_TextInfo_Item, kind, amount);
    }
}

void EditTileSystem::SetTextInfo(PanelType kind, int amount) {
    if (kind != PanelType::Default_Full) {
        Count(Dic_TextInfo_Panel, kind, amount);
    }
}

void EditTileSystem::DrawTextInfo() {
    TextInfo = ">Items \n" + Lines(Dic_TextInfo_Item) + "\n>Panels \n" + Lines(Dic_TextInfo_Panel);
    OnTextInfo(TextInfo);
}

} // namespace palq
