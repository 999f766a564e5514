#pragma once

#include <vector>

#include "devtools/editor/TileOptions.hpp"
#include "engine/core/Statics.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/ui/Toggle.hpp"

namespace palq {

class GameSettings;

/// One button of the palette. A left click selects the option that it shows, and a right click opens the column of its
/// other options, which is its child "Extension". All options of all buttons can be looked up by what they stand for.
class TileDropDown : public Component {
public:
    static constexpr float kOptionSize = 60;

    Ref<GameSettings> Game;

    /// Each answers with the first such option, or none.
    static Ref<ItemTileOption> GetItemComp(ItemType kind, ColorType color);
    static Ref<PanelTileOption> GetPanelComp(PanelType kind, int defence);
    static Ref<EtcTileOption> GetEtcComp(EtcType mark);
    static Ref<DropTileOption> GetDropComp(DROP_DIR from);
    static void Reset();

    void SetShowComp(BaseTileDropDownOption& option);
    void SetSelectComp(BaseTileDropDownOption& option);
    void SetShowExtension(bool shown);
    bool UsableTarget(const BaseTileDropDownOption& option) const;

    void EventPointerClick(const PointerEvent& event);
    void OnLeftSingleClick(const SceneObject& clicked);
    void OnRightSingleClick();

private:
    static inline Static<std::vector<Ref<ItemTileOption>>> m_ListItemComp;
    static inline Static<std::vector<Ref<PanelTileOption>>> m_ListPanelComp;
    static inline Static<std::vector<Ref<EtcTileOption>>> m_ListEtcComp;
    static inline Static<std::vector<Ref<DropTileOption>>> m_ListDropComp;
    /// One column is open at a time, so that none covers another.
    static inline Ref<TileDropDown> opened;

    void OnCreate() override;
    void OnStart() override;
    std::vector<Ref<BaseTileDropDownOption>> Options() const;

    Ref<SceneObject> m_Extension;
    Ref<ui::Toggle> m_Toggle;
    Ref<ui::Image> m_ToggleImage;
    Ref<BaseTileDropDownOption> ShowBaseTileDropDownOption;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;
};

} // namespace palq
