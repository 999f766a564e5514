#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class Sheet;

/// Shows the player, on a card over the game and one at a time, what the storage has to tell: a saved game that was
/// set aside, or progress that cannot be written. The game runs on behind the card, and ends as ever when it is
/// closed. A notice of a saved game set aside is given again at the next start until the player closes its card.
class StorageNotices : public Component {
public:
    /// Under the overlay, which outlasts every scene of the run.
    static void Add();

private:
    void OnFrame() override;

    Ref<Sheet> shown;
};

} // namespace palq
