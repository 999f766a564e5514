/*
 * Connects events to callback lists that a scene can fill. Enabling a listener registers
 * OnEventRaised with its event, and disabling takes it off again. Each raise then asks
 * CheckCompareCondition, which the typed kinds override, and calls Response only if that holds.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "messaging/Conditions.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// Passes an event on to its response while it is live. A kind with conditions tests the event's stored payload,
/// which a nested raise may have replaced.
template <class T>
class BaseEventListener : public Component {
public:
    // Keep the same event while the listener is enabled: OnDisable unregisters from whatever is
    // held at that moment, so a replaced event would keep its entry.
    Ref<BaseEvent<T>> Event;
    CallbackList<T> Response;

    virtual void OnEventRaised(T value) {
        if (CheckCompareCondition()) {
            // Response gets the value passed in, not the stored payload. If a nested raise of 8
            // comes before this listener hears of 5, the conditions judge 8 and Response gets 5.
            Response(value);
        }
    }

protected:
    // Without an override every raise is passed on, as in GameEventListener.
    virtual bool CheckCompareCondition() const { return true; }

private:
    void OnEnable() override {
        if (Event) {
            // OnDisable must name the same object and method to remove this entry. The method is
            // virtual, so an override is still reached.
            Event->RegisterListener({this, &BaseEventListener::OnEventRaised});
        }
    }
    void OnDisable() override {
        if (Event) {
            Event->UnregisterListener({this, &BaseEventListener::OnEventRaised});
        }
    }
};

/// A listener with a list of conditions.
template <class T, class Condition>
class ConditionalEventListener : public BaseEventListener<T> {
public:
    ResponseConditionOperator ConditionOperator{};
    std::vector<Condition> Conditions;
};

class GameEventListener : public BaseEventListener<Void> {};

class BoolEventListener : public BaseEventListener<bool> {
public:
    BoolCondition Condition;

private:
    bool CheckCompareCondition() const override;
};

class IntegerEventListener : public ConditionalEventListener<int, IntegerCondition> {
    bool CheckCompareCondition() const override;
};

class LongEventListener : public ConditionalEventListener<std::int64_t, LongCondition> {
    bool CheckCompareCondition() const override;
};

class FloatEventListener : public ConditionalEventListener<float, FloatCondition> {
public:
    float CompareEpsilon = kDefaultCompareEpsilon;

private:
    bool CheckCompareCondition() const override;
};

class StringEventListener : public ConditionalEventListener<std::string, StringCondition> {
    bool CheckCompareCondition() const override;
};

class Vector2EventListener : public ConditionalEventListener<Vec2, Vector2Condition> {
public:
    // One constant for all listeners of this kind, whereas each FloatEventListener has its own
    // tolerance that can be set.
    static constexpr float CompareEpsilon = kDefaultCompareEpsilon;

private:
    bool CheckCompareCondition() const override;
};

} // namespace palq
