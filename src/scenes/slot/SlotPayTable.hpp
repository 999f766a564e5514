#pragma once

#include "engine/scene/Template.hpp"

namespace palq::slot {
struct MachineData;
}

namespace palq {

/// The pay-table window of a machine: a page of what its symbols pay and of its wild and scatters, and a page that
/// draws each of its pay lines.
Template PayTableWindowTemplate(const slot::MachineData& machine);

} // namespace palq
