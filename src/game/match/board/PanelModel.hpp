#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/core/level/PanelType.hpp"

namespace palq {

class Panel;

struct PanelObj {
    PanelType m_PanelType{};
    Template m_PanelObj;
};

/// The layer factory.
class PanelModel : public Component {
public:
    static inline Ref<PanelModel> Instance;

    /// Set by the scene. The first row of a kind is the one that is made.
    std::vector<PanelObj> List_Panel;

    /// Must precede HasPanel and GetPanel.
    void Setup();
    bool HasPanel(PanelType type) const { return Dic_PanelInfo.contains(type); }
    /// The layer in the kind's template, for reading its flags. Throws for a kind without one.
    const Panel& GetPanel(PanelType type) const;
    /// The same without Setup; empty for a kind without a template.
    Ref<Panel> GetPanelInfo(PanelType type) const;

    /// An active instance, which the caller places and sets up; empty for a kind without a template.
    Ref<SceneObject> CreatePanel(PanelType type, SceneObject& parentBoard);

private:
    void OnCreate() override;

    const Template* TemplateOf(PanelType type) const;

    std::map<PanelType, Ref<Panel>> Dic_PanelInfo;
};

} // namespace palq
