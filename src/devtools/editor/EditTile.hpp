#pragma once

#include <array>
#include <memory>
#include <vector>

#include "devtools/editor/TileOptions.hpp"
#include "engine/core/Statics.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/level/ConveyerBeltInfo.hpp"

namespace palq {

class DropDirectionMask;
class EditTileSystem;
struct LevelData;

/// One cell of the level editor: six layers, a piece, its drop directions and two marks. The left button paints with
/// the selected option and the right one erases it, and each edit writes the whole cell back into the level.
/// Positions are from the cell's top left corner.
class EditTile : public Component {
public:
    /// One place in the stack of layers.
    struct Slot {
        Ref<ui::Image> image;
        Ref<PanelTileOption> option;
    };

    static constexpr float kSize = 80;

    // Set by the template.
    /// By PanelSort.
    std::array<Slot, 6> Slots;
    Ref<ui::Image> Item_Img;
    /// The post at a belt's open end.
    Ref<ui::Image> PanelUn_Img_Sub;
    Ref<ui::Label> PanelB_Text;
    Ref<ui::Label> PanelT_Text;
    Ref<ui::Label> CoordinatesText;
    Ref<ui::Image> Etc_Img_Focus;
    Ref<ui::Image> Etc_Img_TutorialMask;
    Ref<DropDirectionMask> Drop_DirectionMask;
    /// The floors of the even and the odd cells.
    Sprite PanelD_Spr1;
    Sprite PanelD_Spr2;
    /// A belt from left to right, one from the left to the bottom, and an upright end post.
    Sprite ConveyerBelt1;
    Sprite ConveyerBelt2;
    Sprite ConveyerBelt3;

    int X = 0;
    int Y = 0;
    int INDEX = 0;
    Ref<ItemTileOption> Item_TileOption;
    /// The cell at which its relic is anchored.
    int PanelB_Value = 0;
    /// Its warp's id.
    int PanelT_Value = 0;
    ConveyerBeltInfo m_ConveyerBeltInfo;

    void Init(int x, int y);
    /// Empties it for the editor's present level. Its arrows stay.
    void Reset();
    bool Holds(PanelType kind) const;

    // With `save` the cell is written back.
    void SetPanel(PanelTileOption& option, bool save);
    /// Places the further parts of a cake, a jewel tree or a relic too.
    void SetPanel_Click(PanelTileOption& option);
    /// Empties the slot that the option belongs in, whatever it holds.
    void DeletePanel(const PanelTileOption& option);
    /// The cells of a relic that is anchored here; none when it would leave the grid or meet another.
    std::vector<Ref<EditTile>> GetRelicBoads(int defence) const;

    void SetItem(const Ref<ItemTileOption>& option, bool save);
    /// Leaves a plain piece, or with the left control key none.
    void DeleteItem();
    void ClearItem();

    void SetDropDir(const DropTileOption& option, bool save);
    /// Leaves the cell falling from above.
    void DeleteDropDir();
    void ResetDropDir();
    void IninDropDir(const std::vector<DROP_DIR>& directions);

    void SetEtc(const EtcTileOption& option);
    void DeleteEtc(const EtcTileOption& option);

    void SaveCopyData();

    static bool CheckPossibleItem(const Ref<PanelTileOption>& option);
    static bool CheckPossibleTogetherMission(const Ref<PanelTileOption>& option);
    /// Whether the cell can hold a piece, and a layer of the floor slot.
    bool CheckPossibleItem() const;
    bool CheckBoardMission() const;

    void EventPointerDown(const PointerEvent& event);
    void EventPointerEnter();
    void EventPointerUp();
    void EventPointerExit() { MouseOver = false; }
    void OnLeftSingleDown();
    void OnRightSingleDown();

    /// Turns the cells that the belt was dragged over into a chain.
    static void ConveyerBeltSetting();
    void ConveyerBeltUpdate(bool save);
    static bool IsArroundBoard(int c, int o);
    /// The side of cell `c` on which cell `o` lies. Where the columns differ, they decide.
    static ConveyerBeltDir GeDirOtherBoard(int c, int o);
    static ConveyerBeltDir GetArroundDir(int c, int o) { return GeDirOtherBoard(c, o); }

private:
    /// The cells that the left button has passed over since its press.
    static inline Static<std::vector<Ref<EditTile>>> List_EBoard;
    static inline Static<bool> isDown{false};
    static inline Static<bool> isLeftDown{true};

    void OnCreate() override;
    void OnFrame() override;

    Slot& SlotFor(PanelSort sort) { return Slots.at(ToInt(sort)); }
    void Show(PanelTileOption& option);
    void Empty(PanelSort sort);
    /// That slot, those above it and the piece.
    void EmptyFrom(PanelSort lowest);
    void PlaceDefault(PanelTileOption& option);
    void PlaceTop(PanelTileOption& option);
    void PlaceSquare(const PanelTileOption& corner);
    void PlacePlainPiece(bool save);
    bool AllLayers(bool (*test)(const Ref<PanelTileOption>&)) const;
    void SetMark(const EtcTileOption& option, bool marked);

    void ListEboard_Add();
    static void ListEboard_Clear() { List_EBoard->clear(); }
    void CloseLoop();
    void ShowBelt();
    void ShowBeltEnd();
    void TurnBeltEnd(bool forward);
    void ChangeWarpId(int change);

    Ref<EditTileSystem> Edit_Mgr;
    std::shared_ptr<LevelData> CCS;
    bool MouseOver = false;
};

} // namespace palq
