#pragma once

#include "engine/scene/Component.hpp"

namespace palq::slot {

/// A menu of a slot scene whose buttons are switched on and off with the slot controls. The slot menu derives from it.
class ControlledMenu : public Component {
public:
    bool ControlActivity() const { return controlActivity; }
    virtual void SetControlActivity(bool activity) { controlActivity = activity; }

protected:
    bool controlActivity = true;
};

} // namespace palq::slot
