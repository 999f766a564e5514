/*
 * Decides for each typed listener whether its event's payload meets the conditions. Every check
 * goes through PayloadOf, which confirms the kind of event and hands out the stored payload, and
 * leaves the judging to the condition itself or to ConditionsHold.
 */
#include "messaging/EventListeners.hpp"

#include <stdexcept>

#include "engine/core/TypeName.hpp"

namespace palq {
namespace {

/// Throws unless the event is a Kind.
template <class Kind, class T>
const T& PayloadOf(const Ref<BaseEvent<T>>& event) {
    // Event is declared by payload type alone, so a different event class with the same payload
    // could be assigned. The message then names the asset and its actual type.
    if (!event.template As<Kind>()) {
        const Asset* asset = event.Get();
        const std::string text = asset ? fmt::format("{} ({})", asset->Name(), TypeName(typeid(*asset))) : "null";
        throw std::logic_error("Event type is wrong:" + text);
    }
    return event->Variable;
}

} // namespace

bool BoolEventListener::CheckCompareCondition() const {
    return Condition.Test(PayloadOf<BoolEvent>(Event));
}

bool IntegerEventListener::CheckCompareCondition() const {
    return ConditionsHold(Conditions, ConditionOperator, PayloadOf<IntegerEvent>(Event));
}

bool LongEventListener::CheckCompareCondition() const {
    return ConditionsHold(Conditions, ConditionOperator, PayloadOf<LongEvent>(Event));
}

bool FloatEventListener::CheckCompareCondition() const {
    return ConditionsHold(Conditions, ConditionOperator, PayloadOf<FloatEvent>(Event), CompareEpsilon);
}

bool StringEventListener::CheckCompareCondition() const {
    return ConditionsHold(Conditions, ConditionOperator, PayloadOf<StringEvent>(Event));
}

bool Vector2EventListener::CheckCompareCondition() const {
    return ConditionsHold(Conditions, ConditionOperator, PayloadOf<Vector2Event>(Event), CompareEpsilon);
}

} // namespace palq
