/*
 * Gives access to one map row's stage buttons by index and switches its backgrounds and prepare
 * board.
 */
#include "game/screens/map/ScrollLevelContainer.hpp"

#include "engine/core/Log.hpp"
#include "game/screens/map/ScrollStageItem.hpp"

namespace palq {

const std::vector<Ref<ScrollStageItem>>& ScrollLevelContainer::Children() {
    // Once some buttons are found, inactive ones included, the list is kept; buttons added later
    // are not noticed.
    if (m_Children.empty()) {
        m_Children = Object().GetAllInChildren<ScrollStageItem>(IncludeInactive::Yes);
    }
    return m_Children;
}

Ref<ScrollStageItem> ScrollLevelContainer::operator[](int index) {
    // Calling Children() here also fills m_Children, which the return below reads directly.
    if (index < 0 || index >= std::ssize(Children())) {
        Log::Error("[ScrollStageItemContainer] index is Out of Range");
        return nullptr;
    }
    return m_Children[index];
}

void ScrollLevelContainer::SetBackGround(int index) const {
    for (int each = 0; each < std::ssize(BackGrounds); ++each) {
        BackGrounds[each]->Object().SetActive(UseBackground && each == index);
    }
}

void ScrollLevelContainer::SetPrepareBoard(bool hasStageButton, bool lastContainer) const {
    for (const Ref<ui::Image>& background : BackGrounds) {
        background->Object().SetActive(hasStageButton);
    }
    if (PrepareBoard) {
        PrepareBoard->SetActive(lastContainer);
    }
}

} // namespace palq
