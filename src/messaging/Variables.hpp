/*
 * Names a variable class for each type of value; storage, start-up and notification come from
 * BaseVariable, and only the list of strings changes how its start value is copied.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"
#include "messaging/BaseVariable.hpp"
#include "messaging/SharedList.hpp"

/// The kinds of variable.
namespace palq {

class GameEvent;

class BoolVariable : public BaseVariable<bool> {};
class IntegerVariable : public BaseVariable<int> {};
class LongVariable : public BaseVariable<std::int64_t> {};
class FloatVariable : public BaseVariable<float> {};
class StringVariable : public BaseVariable<std::string> {};
class Vector3Variable : public BaseVariable<Vec3> {};
class GameEventVariable : public BaseVariable<Ref<GameEvent>> {};

class StringsVariable : public BaseVariable<SharedList<std::string>> {
private:
    // Builds a new list from the vector's elements. Returning initial itself would share the list,
    // and changes to the live value would alter InitialValue.
    ValueType Clone(const ValueType& initial) const override { return *initial; }
};

} // namespace palq
