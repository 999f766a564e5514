#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "messaging/PropertyChanged.hpp"
#include "messaging/RuntimeInstances.hpp"

namespace palq {

/// The part of a variable that does not depend on its type: its subscribers, and what enabling and disabling it do.
class UntypedVariable : public Asset, public IRuntimeInitialize {
public:
    std::string DeveloperDescription;
    /// Called after every write, even of the same value. Emptied when the variable is disabled.
    PropertyChangedEvent PropertyChanged;

    void RuntimeInitialize() override;
    void RaiseRuntimeInitializeEvent() override;
    void RuntimeFinalize() override;

    /// Tells the subscribers; an exception from one of them reaches the caller.
    void OnPropertyChanged(std::string_view propertyName = "Value") { PropertyChanged(*this, {propertyName}); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Trace(std::string_view operation) const;

    std::string variableName;
};

/// A named value that screens, models and services share instead of calling each other.
template <class T>
class BaseVariable : public UntypedVariable {
public:
    using ValueType = T;

    /// What the live value starts from each time the variable is enabled.
    T InitialValue{};
    /// The value before the latest write.
    T OldValue{};

    /// A record or a list may be changed in place through this, which tells nobody.
    T& Value() { return value; }
    const T& Value() const { return value; }

    void SetValue(T newValue) {
        OldValue = std::exchange(value, std::move(newValue));
        OnPropertyChanged();
    }

    void RuntimeInitialize() override {
        UntypedVariable::RuntimeInitialize();
        value = Clone(InitialValue);
    }

protected:
    /// Turns the start value into the live one.
    virtual T Clone(const T& initial) const { return initial; }

private:
    T value{};
};

/// A variable that starts from `initial`: `MakeVariable<IntegerVariable>("Moves", 20)`.
template <std::derived_from<UntypedVariable> Variable>
Ref<Variable> MakeVariable(std::string name, typename Variable::ValueType initial = {}) {
    return Asset::Create<Variable>(std::move(name), [&](Variable& made) { made.InitialValue = std::move(initial); });
}

} // namespace palq
