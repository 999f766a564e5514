/*
 * Runs the palette's buttons: each shows one option, passes it to EditTileSystem when selected,
 * and can unfold a column of alternatives. On creation a button enters its options in static lists
 * that all buttons share, which the lookups then search, so a lookup finds only options of buttons
 * already created. The buttons also share a pointer to the one open column, through which
 * selecting or opening on one button closes the column of another.
 */
#include "devtools/editor/TileDropDown.hpp"

#include <algorithm>

#include "devtools/editor/EditTileSystem.hpp"
#include "engine/core/Log.hpp"
#include "game/core/settings/GameSettings.hpp"

namespace palq {
namespace {

template <class Option, class Test>
Ref<Option> First(const std::vector<Ref<Option>>& options, Test test) {
    // Empty references in the registry are skipped before the test, which may therefore use its
    // option freely.
    const auto found =
        std::ranges::find_if(options, [&](const Ref<Option>& option) { return option && test(*option); });
    return found == options.end() ? nullptr : *found;
}

// Called once for each list with the same option; the cast fails for the lists of other classes,
// so the option lands only where its class fits.
template <class Option>
void Register(std::vector<Ref<Option>>& registry, const Ref<BaseTileDropDownOption>& option) {
    if (const Ref<Option> ofThatClass = option.As<Option>()) {
        registry.push_back(ofThatClass);
    }
}

} // namespace

Ref<ItemTileOption> TileDropDown::GetItemComp(ItemType kind, ColorType color) {
    return First(*m_ListItemComp,
                 [&](const auto& option) { return option.m_ItemType == kind && option.m_ColorType == color; });
}

Ref<PanelTileOption> TileDropDown::GetPanelComp(PanelType kind, int defence) {
    return First(*m_ListPanelComp,
                 [&](const auto& option) { return option.m_PanelType == kind && option.Defence == defence; });
}

Ref<EtcTileOption> TileDropDown::GetEtcComp(EtcType mark) {
    return First(*m_ListEtcComp, [&](const auto& option) { return option.m_EtcType == mark; });
}

Ref<DropTileOption> TileDropDown::GetDropComp(DROP_DIR from) {
    return First(*m_ListDropComp, [&](const auto& option) { return option.m_DropDir == from; });
}

void TileDropDown::Reset() {
    Log::Debug("CompManager List Reset");
    m_ListItemComp->clear();
    m_ListPanelComp->clear();
    m_ListEtcComp->clear();
    m_ListDropComp->clear();
}

// Reads the option's picture, so the option's Init must have run; OnCreate sees to that before
// OnStart first comes here.
void TileDropDown::SetShowComp(BaseTileDropDownOption& option) {
    if (m_ToggleImage) {
        m_ToggleImage->Sprite = option.m_Image->Sprite;
        m_ToggleImage->Color = option.m_Image->Color;
    }
    ShowBaseTileDropDownOption = option;
    EditTileSystem::Instance->SetSelectBaseTileDropDownOption(option);
}

void TileDropDown::SetSelectComp(BaseTileDropDownOption& option) {
    EditTileSystem::Instance->SetSelectBaseTileDropDownOption(option);
    m_Toggle->SetOn(true);
    // The open column may belong to this button or to another; either way a selection closes it.
    if (opened) {
        opened->SetShowExtension(false);
    }
}

void TileDropDown::SetShowExtension(bool shown) {
    // The nested call passes false, so it skips this branch and goes no deeper. It also clears the
    // shared pointer before this button claims it.
    if (shown && opened) {
        opened->SetShowExtension(false);
    }
    // Closing a column that is not the open one must leave the pointer alone, or the column that
    // is open could no longer be closed from elsewhere.
    if (shown || opened == this) {
        opened = shown ? this : nullptr;
    }
    m_ShowExtention = shown;
    m_Extension->SetActive(shown);
}

// Only panels and items depend on the game's settings; an option of another class fails both casts
// and counts as usable.
bool TileDropDown::UsableTarget(const BaseTileDropDownOption& option) const {
    if (const auto* layer = dynamic_cast<const PanelTileOption*>(&option)) {
        return Game->IsUsablePanel(layer->m_PanelType);
    }
    const auto* piece = dynamic_cast<const ItemTileOption*>(&option);
    return !piece || Game->IsUsableItem(piece->m_ItemType);
}

void TileDropDown::EventPointerClick(const PointerEvent& event) {
    // The later clicks of a multiple click are dropped; otherwise a right double click would open
    // the column and close it again.
    if (event.clickCount > 1) {
        return;
    }
    if (event.button == PointerButton::Left) {
        OnLeftSingleClick(*event.hit);
    } else if (event.button == PointerButton::Right) {
        OnRightSingleClick();
    }
}

void TileDropDown::OnLeftSingleClick(const SceneObject& clicked) {
    // A click on an option in the column puts it on the button first, so that the selection below
    // picks the new one. A click on an object without an option selects again what the button
    // already shows.
    if (const auto option = clicked.Get<BaseTileDropDownOption>()) {
        SetShowComp(*option);
    }
    SetSelectComp(*ShowBaseTileDropDownOption);
}

void TileDropDown::OnRightSingleClick() {
    if (Ext_Cnt > 1) {
        SetShowExtension(!m_ShowExtention);
    }
}

void TileDropDown::OnCreate() {
    m_Extension = Object().Find("Extension");
    // The background grows with the children: three options make it 60 wide and 180 high.
    m_Extension->Get<ui::Image>()->Size = {kOptionSize, kOptionSize * static_cast<float>(m_Extension->ChildCount())};
    m_Toggle = Object().Get<ui::Toggle>();
    m_ToggleImage = m_Toggle->Picture;
    for (const Ref<BaseTileDropDownOption>& option : Options()) {
        option->Init();
        Register(*m_ListItemComp, option);
        Register(*m_ListPanelComp, option);
        Register(*m_ListDropComp, option);
        Register(*m_ListEtcComp, option);
    }
}

void TileDropDown::OnStart() {
    const std::vector<Ref<BaseTileDropDownOption>> options = Options();
    SetShowComp(*options.at(0));
    m_Toggle->SetOn(true);
    // Counts only selectable options, so a button with a single one does not react to a right
    // click, even if it holds others for lookup.
    Ext_Cnt = static_cast<int>(std::ranges::count_if(options, [](const auto& option) { return option->SelectAble; }));
    // The first option decides for the whole button.
    if (!UsableTarget(*options.front())) {
        Object().SetActive(false);
    }
}

std::vector<Ref<BaseTileDropDownOption>> TileDropDown::Options() const {
    // Inactive ones are included because a closed column is itself inactive, and its options would
    // otherwise be missed.
    return m_Extension->GetAllInChildren<BaseTileDropDownOption>(IncludeInactive::Yes);
}

} // namespace palq
