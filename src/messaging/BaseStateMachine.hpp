#pragma once

#include <string_view>

#include "messaging/Variables.hpp"

namespace palq {

/// A state machine as an asset, which publishes the names of its states in variables.
class BaseStateMachine : public Asset {
public:
    Ref<StringVariable> State;
    Ref<StringVariable> OldState;
    /// The state that the current one lies in.
    Ref<StringVariable> SuperState;
    PropertyChangedEvent PropertyChanged;

    virtual bool IsInState(std::string_view stateName) const = 0;
};

} // namespace palq
