#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/TextList.hpp"

/// Small components that arrange the widgets of a screen.
namespace palq {

/// Spreads the active children of a row over a width, and again whenever their number changes.
class GridResizer : public Component {
public:
    /// Of these two, only the widths count.
    Vec2 MaxSize{};
    Vec2 ObjectSize{};
    float Padding = 0;
    /// When left empty, the grid on its own object.
    Ref<ui::Grid> target;

private:
    void OnEnable() override { LayOut(); }
    void OnFrame() override;
    void LayOut();
    int CountActive() const;

    std::vector<Ref<SceneObject>> Childs;
    int activeChildCount = 0;
};

/// Shows its objects one after another each time it is enabled.
class ObjectControl : public Component {
public:
    /// Empty entries are skipped.
    std::vector<Ref<SceneObject>> m_ListObj;

private:
    void OnCreate() override { HideAll(); }
    void OnEnable() override { StartRoutine(Reveal()); }
    void OnDisable() override;
    Routine Reveal();
    void HideAll() const;
};

/// Hands the text that was written on a label to the text list on its object.
class AddUITextList : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<ui::TextList> m_UITextList;
    std::string m_Text;
};

} // namespace palq
