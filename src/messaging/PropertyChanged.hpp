#pragma once

#include <string_view>

#include "engine/core/Asset.hpp"
#include "engine/core/Callback.hpp"

namespace palq {

struct PropertyChangedEventArgs {
    std::string_view PropertyName;
};

/// The handlers of an asset's changes. Each takes the sender and what changed, or nothing at all.
using PropertyChangedEvent = CallbackList<Asset&, PropertyChangedEventArgs>;

} // namespace palq
