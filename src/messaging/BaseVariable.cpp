/*
 * Runs a variable's life cycle: enabling registers it, computes its start value and then announces
 * it; disabling unregisters it and empties its subscriber list.
 */
#include "messaging/BaseVariable.hpp"

#include "engine/core/Log.hpp"

namespace palq {

void UntypedVariable::RuntimeInitialize() {
    Trace("BaseVariable::RuntimeInitialize");
}

void UntypedVariable::RaiseRuntimeInitializeEvent() {
    Trace("BaseVariable::RaiseRuntimeInitializeEvent");
    OnPropertyChanged();
}

void UntypedVariable::RuntimeFinalize() {
    Trace("BaseVariable::RuntimeFinalize");
    PropertyChanged.Clear();
}

void UntypedVariable::OnEnable() {
    variableName = Name();
    RuntimeInstances::Register(*this);
    Trace("BaseVariable::OnEnable");
    // Virtual, so a BaseVariable resets its live value here. This must come before the
    // announcement, or subscribers would read the value left from before.
    RuntimeInitialize();
    RaiseRuntimeInitializeEvent();
}

void UntypedVariable::OnDisable() {
    RuntimeInstances::Unregister(*this);
    Trace("BaseVariable::OnDisable");
    RuntimeFinalize();
}

void UntypedVariable::Trace(std::string_view operation) const {
    constexpr std::string_view kUnnamed = "dynamic_value:none";
    Log::Debug("{}: name is {}", operation, variableName.empty() ? kUnnamed : variableName);
}

} // namespace palq
