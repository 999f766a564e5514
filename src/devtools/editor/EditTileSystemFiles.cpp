/*
 * Opens, shows and saves levels. UpdateData reads and checks a level before it changes any member;
 * LoadLevel then puts it into CSD and draws each cell from it, replacing layers that the palette
 * lacks. Save takes the toggles into CSD, merges it with the file as it is now, checks the result,
 * writes it and shows it again. Both paths leave two snapshots: fileAtLoad with the file's
 * content, and shownAtLoad with the level after showing, which may have altered it.
 * HasUnsavedChanges compares with the second, and a save merges against both.
 */
#include <algorithm>

#include "devtools/editor/EditTile.hpp"
#include "devtools/editor/EditTileSystem.hpp"
#include "devtools/editor/EditedParts.hpp"
#include "devtools/editor/TileDropDown.hpp"
#include "engine/Engine.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/ProjectSettings.hpp"

namespace palq {
namespace {

/// The cells hold no more than the editor can show; whatever else is wrong is left for the designer to mend.
void RequireShowable(const LevelData& level) {
    // An empty list passes, since LoadLevel fills it in. Any other needs one entry for each cell,
    // because ShowCell looks its entry up by INDEX.
    if (!level.DropDirs.empty() && level.DropDirs.size() != kCellCount) {
        throw std::runtime_error(fmt::format("DropDirs has {} entries", level.DropDirs.size()));
    }
    for (const std::vector<DROP_DIR>& sides : level.DropDirs) {
        if (!std::ranges::all_of(sides, IsDefined<DROP_DIR>)) {
            throw std::runtime_error("DropDirs holds an unknown direction");
        }
    }
}

/// A record that cannot be read is shown as a belt of one cell, to be drawn again.
ConveyerBeltInfo ReadBelt(const std::string& text) {
    try {
        // A value can parse and still be no member of its enum, so the three enum fields are
        // tested, and a bad one gives the default record just as bad JSON does.
        const auto belt = FromJson<ConveyerBeltInfo>(text);
        return IsDefined(belt.Type) && IsDefined(belt.Dir_In) && IsDefined(belt.Dir_Out) ? belt : ConveyerBeltInfo();
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace

void EditTileSystem::UpdateData(const ApplicationDataLocation& newLocation, const std::string& newSetName, int stage) {
    const std::string title = fmt::format("level {} of set {}", stage, newSetName);
    std::optional<LevelData> level;
    // The failures found here are thrown as well, so that one handler reports them all and returns
    // while the open level is still untouched.
    try {
        if (!GameDataSystem::ExistLevel(newLocation, newSetName, stage)) {
            throw std::runtime_error("there is no such file");
        }
        level = GameDataSystem::LoadLevelUnchecked(newLocation, newSetName, stage);
        if (!level) {
            throw std::runtime_error("its file cannot be read");
        }
        RequireShowable(*level);
    } catch (const std::exception& error) {
        OnReport(fmt::format("Cannot load {}: {}.", title, error.what()), true);
        return;
    }

    // setName has to be set before LoadWorld, which reads it.
    location = newLocation;
    setName = newSetName;
    stageNumber = stage;
    LoadWorld(location);
    // Copied before LoadLevel, which may fill in DropDirs, replaces tutorialMask and can swap
    // layers; this copy must stay what the file said.
    fileAtLoad = *level;
    LoadLevel(std::make_shared<LevelData>(std::move(*level)));
    // Taken after showing, so that what loading itself changed does not pass for the designer's
    // work.
    shownAtLoad = *CSD;
    if (unsupported > 0 && !ProjectSettings->DisableNotSupportedWarning) {
        OnReport(fmt::format("Loaded {}, but for {} things that the palette lacks.", title, unsupported), true);
    } else {
        OnReport(fmt::format("Loaded {}.", title), false);
    }
}

// A world that cannot be read is logged and left empty. The level opens all the same, and the
// world of the previous set does not linger.
void EditTileSystem::LoadWorld(const ApplicationDataLocation& from) {
    try {
        World = GameDataSystem::LoadWorld(from, setName);
    } catch (const std::exception& error) {
        Log::Warning("EditTileSystem::LoadWorld: {}", error.what());
        World.reset();
    }
}

void EditTileSystem::LoadLevel(std::shared_ptr<LevelData> level) {
    CSD = std::move(level);
    CSD->tutorialMask = ProjectSettings->TutorialMaskIndexes;
    if (CSD->DropDirs.empty()) {
        CSD->DropDirs.assign(kCellCount, {DROP_DIR::U});
    }
    unsupported = 0;
    EditorField->SetActive(true);
    // A pass of its own, so that no cell is drawn while another still holds layers of the previous
    // level.
    for (const Ref<EditTile>& cell : m_ListEBoard) {
        cell->Reset();
    }
    for (const Ref<EditTile>& cell : m_ListEBoard) {
        ShowCell(*cell);
    }
    ToggleBoxLoad(*CSD);
    TextInfoUpdate();
}

// LoadLevel sets the toggles from CSD, so their present state is copied there first, or it would
// be lost.
void EditTileSystem::ReLoadLevel() {
    if (CSD) {
        ExtractForEditorData(*CSD);
        LoadLevel(CSD);
    }
}

bool EditTileSystem::HasUnsavedChanges() const {
    if (!CSD) {
        return false;
    }
    // Works on a copy, so that asking does not write the toggles into CSD.
    LevelData edited = *CSD;
    ExtractForEditorData(edited);
    return EditedParts::Differ(edited, shownAtLoad);
}

// With nobody set to put the question, the answer counts as yes.
void EditTileSystem::Ask(const std::string& question, const Callback<>& answer) {
    if (OnAsk) {
        OnAsk(question, answer);
    } else {
        answer();
    }
}

void EditTileSystem::AskAndLoad(const ApplicationDataLocation& newLocation, const std::string& newSetName, int stage) {
    // The arguments are captured by value, because the answer may come after this call has
    // returned.
    const Callback<> load{this, [this, newLocation, newSetName, stage] { UpdateData(newLocation, newSetName, stage); }};
    if (HasUnsavedChanges()) {
        const bool again = stage == stageNumber && newSetName == setName;
        Ask(fmt::format("Level {} of set {} has changes that are not saved. Drop them, and load {}?", stageNumber,
                        setName,
                        again ? "it again from its file" : fmt::format("level {} of set {}", stage, newSetName)),
            load);
    } else {
        load();
    }
}

void EditTileSystem::AskAndQuit() {
    const Callback<> quit{this, [] { Engine::Current().Quit(); }};
    if (HasUnsavedChanges()) {
        Ask(fmt::format("Level {} of set {} has changes that are not saved. Drop them, and quit?", stageNumber,
                        setName),
            quit);
    } else {
        quit();
    }
}

void EditTileSystem::Save() {
    if (!CSD) {
        OnReport("There is no level to save.", true);
        return;
    }
    ExtractForEditorData(*CSD);
    bool keepsFileChanges = false;
    // A failure before the write is done leaves CSD and both snapshots as they are here, so the
    // edits survive and the next attempt merges from the same base.
    try {
        LevelData saved = MergedForSave(keepsFileChanges);
        // Tests the merged level and not CSD, since changes taken from the file can bring a fault
        // of their own.
        if (const std::optional<LevelFault> fault = FindLevelFault(saved)) {
            throw std::runtime_error(fault->ToString());
        }
        GameDataSystem::SaveLevel(location, false, setName, stageNumber, saved);
        // Must precede the move into CSD, which leaves nothing to rely on in saved. From here on
        // this is the base for the next merge.
        fileAtLoad = saved;
        *CSD = std::move(saved);
    } catch (const std::exception& error) {
        OnReport(fmt::format("Not saved: {}.", error.what()), true);
        return;
    }
    // The board shows what the file now holds, the file's own changes too.
    LoadLevel(CSD);
    // Showing can alter the level again, so the snapshot comes after it, as in UpdateData.
    shownAtLoad = *CSD;
    OnReport(fmt::format("Saved level {} of set {}{}.", stageNumber, setName,
                         keepsFileChanges ? ", with the changes made to its file since it was loaded" : ""),
             false);
}

LevelData EditTileSystem::MergedForSave(bool& keepsFileChanges) const {
    // With no file to merge with, the level goes out as the editor has it, and keepsFileChanges
    // stays as the caller set it.
    if (!fileAtLoad || !GameDataSystem::ExistLevel(location, setName, stageNumber)) {
        return *CSD;
    }
    const std::optional<LevelData> now = GameDataSystem::LoadLevelUnchecked(location, setName, stageNumber);
    if (!now) {
        throw std::runtime_error("its file no longer reads as a level; mend the file, or load it again");
    }
    // Save shows the merged level, so the file's present content has to meet the same test as on
    // loading.
    RequireShowable(*now);
    // An old and a new version of both the file and the board tell which side changed a part. A
    // part changed on both sides is a conflict, and the throw below then keeps Save from writing
    // anything.
    const SaveMerge merge = MergeForSave(*fileAtLoad, *now, shownAtLoad, *CSD);
    if (merge.conflict) {
        throw std::runtime_error(
            fmt::format("the {} has changed both in the file and on the board since the level "
                        "was loaded; load it again to see the file's",
                        EditedParts::NameOf(*merge.conflict)));
    }
    keepsFileChanges = merge.keepsFileChanges;
    return merge.level;
}

void EditTileSystem::ShowCell(EditTile& cell) {
    cell.IninDropDir(CSD->DropDirs.at(cell.INDEX));
    // A reference into CSD: the replacements made by ShowLayer and the removal below change the
    // level itself.
    std::vector<PanelData>& layers = CSD->panels.at(cell.INDEX).listinfo;
    for (PanelData& layer : layers) {
        ShowLayer(cell, layer);
    }
    // A layer that has given way to the floor makes no second one.
    bool hasFloor = false;
    // Default_Full, Relic, Default_Full becomes Default_Full, Relic. hasFloor is captured by
    // reference, so that copies of the predicate share it.
    std::erase_if(layers, [&](const PanelData& layer) {
        return layer.paneltype == PanelType::Default_Full && std::exchange(hasFloor, true);
    });
    // Comes after the layers, since SetPanel can remove the piece or put down a plain one.
    ShowPiece(cell);
    for (const EtcType mark : EnumValues<EtcType>()) {
        const std::vector<int>& marked = mark == EtcType::Focus ? CSD->focus : CSD->tutorialMask;
        const EtcTileOption& option = *TileDropDown::GetEtcComp(mark);
        std::ranges::count(marked, cell.INDEX) > 0 ? cell.SetEtc(option) : cell.DeleteEtc(option);
    }
}

void EditTileSystem::ShowLayer(EditTile& cell, PanelData& layer) {
    // These values have to be in place before SetPanel is called below: a warp with the value 7
    // gets the text "ID: 7".
    if (layer.paneltype == PanelType::Warp_In || layer.paneltype == PanelType::Warp_Out) {
        cell.PanelT_Value = layer.value;
    } else if (layer.paneltype == PanelType::ConveyerBelt) {
        cell.m_ConveyerBeltInfo = ReadBelt(layer.addData);
    } else if (layer.paneltype == PanelType::Relic) {
        cell.PanelB_Value = layer.value;
    }

    Ref<PanelTileOption> option = TileDropDown::GetPanelComp(layer.paneltype, layer.defence);
    if (!option || !Game->IsUsablePanel(layer.paneltype)) {
        Log::Warning("Not Supported Panel - {0}",
                     fmt::format("Panel Type: {0}, Defence: {1}", layer.paneltype, layer.defence));
        ++unsupported;
        // The replacement is written back into the layer, so that the level matches what the board
        // shows.
        option = Substitute(layer);
        layer.paneltype = option->m_PanelType;
        layer.defence = option->Defence;
    }
    cell.SetPanel(*option, false);
}

// The strongest weaker layer of its kind, or else a floor.
PanelTileOption& EditTileSystem::Substitute(const PanelData& layer) const {
    constexpr int kAboveAnyPalette = 100;
    if (Game->IsUsablePanel(layer.paneltype)) {
        // With defence 5 and a palette that ends at 3, this tries 4, then 3, and returns 3.
        // Defence 1 is the last one tried, and a layer that starts at 1 or below goes straight to
        // the floor. The cap keeps a huge number in a file from causing as many lookups.
        for (int defence = std::min(layer.defence, kAboveAnyPalette); defence > 1;) {
            if (const auto weaker = TileDropDown::GetPanelComp(layer.paneltype, --defence)) {
                return *weaker;
            }
        }
    }
    return *TileDropDown::GetPanelComp(PanelType::Default_Full, PanelTileOption::kNoDefence);
}

void EditTileSystem::ShowPiece(EditTile& cell) {
    const ItemType kind = CSD->items.at(cell.INDEX);
    const ColorType color = CSD->colors.at(cell.INDEX);
    const Ref<ItemTileOption> option = TileDropDown::GetItemComp(kind, color);
    // Cleared first, so that an unsupported piece leaves the cell bare instead of with the plain
    // one that came with the floor. Unlike a layer, such a piece is not replaced in CSD, which
    // keeps its kind and color.
    cell.ClearItem();
    if (kind != ItemType::None && (!option || !Game->IsUsableItem(kind))) {
        Log::Warning("Not Supported Item - {0}", fmt::format("Item Type: {0}, Color: {1}", kind, color));
        ++unsupported;
        return;
    }
    cell.SetItem(option, false);
}

} // namespace palq
