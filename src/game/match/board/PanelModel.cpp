/*
 * Finds the template for a kind of layer and has the object pool make the layer. Setup copies the
 * layers of List_Panel into a map for HasPanel and GetPanel, while GetPanelInfo and CreatePanel
 * search the list itself and so work before Setup.
 */
#include "game/match/board/PanelModel.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/layers/Panel.hpp"

namespace palq {

void PanelModel::OnCreate() {
    Instance = this;
}

void PanelModel::Setup() {
    Instance = this;
    for (const PanelObj& row : List_Panel) {
        Dic_PanelInfo[row.m_PanelType] = row.m_PanelObj.Prototype().Get<Panel>();
    }
}

const Panel& PanelModel::GetPanel(PanelType type) const {
    if (!HasPanel(type)) {
        // The warning only names the kind; the lookup below still throws.
        Log::Warning("PanelManager::GetPanel: {} has no layer template; register one in List_Panel", type);
    }
    return *Dic_PanelInfo.at(type);
}

const Template* PanelModel::TemplateOf(PanelType type) const {
    const auto row = std::ranges::find(List_Panel, type, &PanelObj::m_PanelType);
    return row != List_Panel.end() ? &row->m_PanelObj : nullptr;
}

Ref<Panel> PanelModel::GetPanelInfo(PanelType type) const {
    const Template* source = TemplateOf(type);
    return source ? source->Prototype().Get<Panel>() : nullptr;
}

Ref<SceneObject> PanelModel::CreatePanel(PanelType type, SceneObject& parentBoard) {
    if (const Template* source = TemplateOf(type)) {
        // No pool has to be created beforehand, because GetObject makes one on the first request.
        return ObjectPoolSystem::Instance->GetObject(*source, parentBoard);
    }
    Log::Info("PanelManager::CreatePanel::Panel is null:{}", type);
    return nullptr;
}

} // namespace palq
