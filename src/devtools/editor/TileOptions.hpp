#pragma once

#include "engine/ui/Image.hpp"
#include "game/core/level/Directions.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/level/PanelType.hpp"

/// What the designer paints with. Each option of the palette is an object with one of these and a picture.
namespace palq {

enum class TileType { Item, Panel, Drop, Etc };
PALQ_ENUM(EtcType, Focus, TutorialMask);

/// The places in a cell's stack of layers, from the bottom up. Each holds one layer at most.
PALQ_ENUM(PanelSort, Default, Bottom, Floor, Under, Upper, Top);

PanelSort SlotOf(PanelType kind);

class BaseTileDropDownOption : public Component {
public:
    /// Off for one that is only looked up, such as the further parts of a cake.
    bool SelectAble = true;
    const TileType M_TileType;
    /// The cells show its sprite and its colour.
    Ref<ui::Image> m_Image;

    void Init();

protected:
    explicit BaseTileDropDownOption(TileType type) : M_TileType(type) {}
};

class ItemTileOption final : public BaseTileDropDownOption {
public:
    ItemTileOption(ItemType kind, ColorType color)
        : BaseTileDropDownOption(TileType::Item), m_ItemType(kind), m_ColorType(color) {}

    ItemType m_ItemType;
    ColorType m_ColorType;
};

class PanelTileOption final : public BaseTileDropDownOption {
public:
    static constexpr int kNoDefence = -1;

    PanelTileOption(PanelType kind, int defence)
        : BaseTileDropDownOption(TileType::Panel), m_PanelType(kind), m_PanelSort(SlotOf(kind)), Defence(defence) {}

    PanelType m_PanelType;
    PanelSort m_PanelSort;
    int Defence;
    int Value = 0;
};

class EtcTileOption final : public BaseTileDropDownOption {
public:
    explicit EtcTileOption(EtcType mark) : BaseTileDropDownOption(TileType::Etc), m_EtcType(mark) {}

    EtcType m_EtcType;
};

class DropTileOption final : public BaseTileDropDownOption {
public:
    explicit DropTileOption(DROP_DIR from) : BaseTileDropDownOption(TileType::Drop), m_DropDir(from) {}

    DROP_DIR m_DropDir;
};

} // namespace palq
