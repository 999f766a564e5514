#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/editor/TileOptions.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/level/WorldData.hpp"
#include "game/core/settings/ApplicationDataLocation.hpp"

namespace palq {

class ApplicationSettings;
class EditTile;
class GameSettings;
class ProjectSettings;

/// The level editor: a grid of cells that shows one level and changes it in memory, with the level's spawn toggles
/// and a summary of what it holds.
class EditTileSystem : public Component {
public:
    static inline Ref<EditTileSystem> Instance;

    // Set by the scene.
    Ref<palq::ProjectSettings> ProjectSettings;
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<GameSettings> Game;
    Template EditTileTemplate;
    Ref<SceneObject> EditorField;
    float CellWidth = 80;
    float CellHight = 80;
    /// The panels of the columns' and the rows' toggles, with a group for each of kSpawnKinds.
    Ref<SceneObject> X;
    Ref<SceneObject> Y;
    /// Told what a load or a save came to, and whether that is a failure.
    CallbackList<const std::string&, bool> OnReport;
    /// Puts a question to the designer before unsaved work is dropped, and calls the answer if they agree.
    Callback<const std::string&, const Callback<>&> OnAsk;
    CallbackList<const std::string&> OnTextInfo;

    std::vector<Ref<EditTile>> m_ListEBoard;
    std::optional<WorldData> World;
    /// The level that is being edited; null until one has been loaded.
    std::shared_ptr<LevelData> CSD;
    std::string setName;
    int stageNumber = 1;
    std::string TextInfo;
    /// The left control key is held.
    bool isControl = false;

    const ApplicationDataLocation& Location() const { return location; }
    /// Empty outside the grid.
    Ref<EditTile> GetEBoard(int index) const;
    Ref<BaseTileDropDownOption> SelectBaseTileDropDownOption() const { return mSelectBaseTileDropDownOption; }
    /// The cells' arrows are shown while it is a drop direction.
    void SetSelectBaseTileDropDownOption(Ref<BaseTileDropDownOption> option);

    void CreateTileMap();
    void CreateCells();
    void DestroyTileMap();

    /// Opens a level. When that fails it reports why, and everything stays as it was.
    void UpdateData(const ApplicationDataLocation& newLocation, const std::string& newSetName, int stage);
    /// The same, once the designer has agreed to drop the changes that are not saved, if there are any.
    void AskAndLoad(const ApplicationDataLocation& newLocation, const std::string& newSetName, int stage);
    /// Ends the run, once the designer has agreed to drop the changes that are not saved, if there are any.
    void AskAndQuit();
    /// The board or the toggles differ from the level as it was loaded or last saved.
    bool HasUnsavedChanges() const;
    void LoadWorld(const ApplicationDataLocation& from);
    void LoadLevel(const ApplicationDataLocation& from) { UpdateData(from, setName, stageNumber); }
    /// Layers that the palette lacks are replaced, in the level too.
    void LoadLevel(std::shared_ptr<LevelData> level);
    /// Shows the level in memory anew, with the toggles as they are.
    void ReLoadLevel();
    /// Writes the level's file, unless the level could not be played; reports either way. Whatever was changed in
    /// the file since it was loaded is kept, where the editor did not change it too.
    void Save();

    void UpdateSpawnUI(const LevelData& level);
    void ToggleBoxLoad(const LevelData& level);
    /// Gives the target the cells and the toggles, which are the only place where changes to the spawn lines live.
    void ExtractForEditorData(LevelData& target) const;
    void UpdateCoordinatesUI(bool shown);
    /// Tutorial marks belong to the project, and so appear on every level that is opened.
    void SetMark(EtcType mark, int cell, bool marked);

    void TextInfoUpdate();
    void TextInfoInit();
    void SetTextInfo(ItemType kind, int amount);
    void SetTextInfo(PanelType kind, int amount);
    void DrawTextInfo();
    /// A tool of the screen that leaves the editor and the level as they are.
    void YellowPoint() {}

private:
    struct SpawnToggles {
        std::vector<Ref<ui::Toggle>> columns;
        std::vector<Ref<ui::Toggle>> rows;
    };

    /// In the order in which the kinds were first counted.
    template <class Kind>
    using Counts = std::vector<std::pair<Kind, int>>;

    void OnCreate() override;
    void OnStart() override { CreateTileMap(); }
    void OnFrame() override;

    void ShowCell(EditTile& cell);
    void ShowLayer(EditTile& cell, PanelData& layer);
    void ShowPiece(EditTile& cell);
    PanelTileOption& Substitute(const PanelData& layer) const;
    void ShowArrows();
    void Ask(const std::string& question, const Callback<>& answer);
    /// What to write: the file as it is now, with the editor's changes. Throws when the two cannot be put together.
    LevelData MergedForSave(bool& keepsFileChanges) const;

    ApplicationDataLocation location;
    Ref<BaseTileDropDownOption> mSelectBaseTileDropDownOption;
    /// By kSpawnKinds.
    std::vector<SpawnToggles> spawnToggles;
    Counts<ItemType> Dic_TextInfo_Item;
    Counts<PanelType> Dic_TextInfo_Panel;
    int unsupported = 0;
    /// The file as it was when the level was loaded or last saved, and the level as the editor then showed it.
    std::optional<LevelData> fileAtLoad;
    LevelData shownAtLoad;
};

} // namespace palq
