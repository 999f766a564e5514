#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

namespace palq {

class ScrollStageItem;

/// One row of the world map, which the list uses again and again as it scrolls.
class ScrollLevelContainer : public Component {
public:
    // Set by the scene.
    bool UseBackground = true;
    std::vector<Ref<ui::Image>> BackGrounds;
    /// May be left empty.
    Ref<SceneObject> PrepareBoard;
    /// The map has given it a row, or new stages for the same row.
    CallbackList<> OnFilled;

    /// The row that it stands for now, from 0 at the top.
    int Row = 0;

    const std::vector<Ref<ScrollStageItem>>& Children();
    /// Logs an error and is empty when there is no such button.
    Ref<ScrollStageItem> operator[](int index);
    void SetBackGround(int index) const;
    void SetPrepareBoard(bool hasStageButton, bool lastContainer) const;

private:
    std::vector<Ref<ScrollStageItem>> m_Children;
};

} // namespace palq
