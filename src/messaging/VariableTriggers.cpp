/*
 * Subscribes triggers to the variables they watch, and decides for flags and floats whether a
 * change reaches the listeners.
 */
#include "messaging/VariableTriggers.hpp"

#include <cmath>

namespace palq {

void VariableTrigger::OnCreate() {
    // Kept because Watched may answer differently later, once Variable or Id is changed, and
    // OnDestroy must detach from these same variables.
    subscribed = Watched();
    for (const Ref<UntypedVariable>& variable : subscribed) {
        variable->PropertyChanged.Add({this, &VariableTrigger::OnExecute});
    }
}

void VariableTrigger::OnDestroy() {
    for (const Ref<UntypedVariable>& variable : subscribed) {
        if (variable) {
            variable->PropertyChanged.Remove({this, &VariableTrigger::OnExecute});
        }
    }
}

void BoolTrigger::OnExecute() {
    if (IsEnabled()) {
        Execute(*Flag());
    }
}

void BoolTrigger::Execute(BoolVariable& flag) {
    if (!Condition.Test(flag.Value())) {
        return;
    }
    Listeners(flag);
    if (StopWhenConditionMatched) {
        SetEnabled(false);
    }
}

void FloatVariableTrigger::OnExecute() {
    // OldValue is only one write back: with a tolerance of 0.01, steps of 0.005 are each ignored,
    // however far they add up.
    if (CompareWhenChanged && std::abs(Variable->Value() - Variable->OldValue) < CompareEpsilon) {
        return;
    }
    Evaluate(CompareEpsilon);
}

} // namespace palq
