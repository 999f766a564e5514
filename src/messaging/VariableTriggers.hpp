#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "messaging/Conditions.hpp"
#include "messaging/KeyValueVariables.hpp"

namespace palq {

/// Watches variables from its creation to its destruction, and calls its listeners when its conditions hold.
class VariableTrigger : public Component {
protected:
    using Variables = std::vector<Ref<UntypedVariable>>;

    virtual Variables Watched() const = 0;
    virtual void OnExecute() = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Variables subscribed;
};

/// A trigger on one flag. It is silent while it is disabled.
class BoolTrigger : public VariableTrigger {
public:
    BoolCondition Condition;
    /// Disables it once it has fired.
    bool StopWhenConditionMatched = false;
    CallbackList<BoolVariable&> Listeners;

private:
    virtual Ref<BoolVariable> Flag() const = 0;
    Variables Watched() const override { return {Flag()}; }
    void OnExecute() override;
    void Execute(BoolVariable& flag);
};

class BoolVariableTrigger : public BoolTrigger {
public:
    Ref<BoolVariable> Variable;

private:
    Ref<BoolVariable> Flag() const override { return Variable; }
};

class BoolKeyValueVariableTrigger : public BoolTrigger {
public:
    std::string Id;
    Ref<BoolKeyValueVariable> Variable;

private:
    Ref<BoolVariable> Flag() const override { return Variable->Find(Id); }
};

/// A trigger on one number. It fires even while it is disabled.
template <class Kind, class Condition>
class NumberTrigger : public VariableTrigger {
public:
    Ref<Kind> Variable;
    ResponseConditionOperator ConditionOperator{};
    std::vector<Condition> Conditions;
    CallbackList<Kind&> Listeners;

protected:
    template <class... Tolerance>
    void Evaluate(Tolerance... tolerance) {
        if (ConditionsHold(Conditions, ConditionOperator, Variable->Value(), tolerance...)) {
            Listeners(*Variable);
        }
    }

private:
    Variables Watched() const override { return {Variable}; }
};

class IntegerVariableTrigger : public NumberTrigger<IntegerVariable, IntegerCondition> {
    void OnExecute() override { Evaluate(); }
};

class LongVariableTrigger : public NumberTrigger<LongVariable, LongCondition> {
    void OnExecute() override { Evaluate(); }
};

class FloatVariableTrigger : public NumberTrigger<FloatVariable, FloatCondition> {
public:
    /// Ignores a write that moves the value by less than CompareEpsilon.
    bool CompareWhenChanged = false;
    float CompareEpsilon = kDefaultCompareEpsilon;

private:
    void OnExecute() override;
};

/// A trigger whose conditions each name their own text. It is silent while it is disabled.
template <class Condition>
class StringTrigger : public VariableTrigger {
public:
    using StringCondition = Condition;

    ResponseConditionOperator ConditionOperator{};
    /// All are tested, but only a change to one with Trigger set starts a test.
    std::vector<StringCondition> Conditions;
    CallbackList<> Listeners;

private:
    Variables Watched() const override {
        Variables watched;
        for (const Condition& condition : Conditions) {
            if (condition.Trigger) {
                watched.emplace_back(condition.Subject());
            }
        }
        return watched;
    }

    void OnExecute() override {
        if (IsEnabled() && ConditionsHold(Conditions, ConditionOperator)) {
            Listeners();
        }
    }
};

struct StringVariableCondition {
    Ref<StringVariable> Variable;
    StringCompare Compare{};
    std::string Value;
    bool Trigger = true;

    Ref<StringVariable> Subject() const { return Variable; }
    Verdict Test() const { return StringCondition{Compare, Value}.Test(Subject()->Value()); }
};

struct StringKeyValueCondition {
    std::string Id;
    Ref<StringKeyValueVariable> Variable;
    StringCompare Compare{};
    std::string Value;
    bool Trigger = true;

    Ref<StringVariable> Subject() const { return Variable->Find(Id); }
    Verdict Test() const { return StringCondition{Compare, Value}.Test(Subject()->Value()); }
};

class StringVariableTrigger : public StringTrigger<StringVariableCondition> {};
class StringKeyValueVariableTrigger : public StringTrigger<StringKeyValueCondition> {};

} // namespace palq
