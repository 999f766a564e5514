#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "messaging/Variables.hpp"

namespace palq {

template <class Variable>
struct KeyValue {
    std::string Key;
    Ref<Variable> Value;
};

using BoolKeyValue = KeyValue<BoolVariable>;
using LongKeyValue = KeyValue<LongVariable>;
using StringKeyValue = KeyValue<StringVariable>;
using StringsKeyValue = KeyValue<StringsVariable>;
using GameEventKeyValue = KeyValue<GameEventVariable>;

/// A family of variables in one asset, each addressed by an id that may be chosen at run time.
template <class Variable>
class KeyValueVariable : public BaseVariable<std::vector<KeyValue<Variable>>> {
public:
    /// The first variable with that key. One that is missing is made, which tells no subscriber.
    Ref<Variable> Find(std::string_view id) {
        for (const KeyValue<Variable>& entry : this->Value()) {
            if (entry.Key == id) {
                return entry.Value;
            }
        }
        const Ref<Variable> made = Asset::Create<Variable>("");
        made->SetName(fmt::format("dynamic_value:{0}:{1}", this->Name(), id));
        this->Value().push_back({std::string(id), made});
        return made;
    }
};

class BoolKeyValueVariable : public KeyValueVariable<BoolVariable> {};
class LongKeyValueVariable : public KeyValueVariable<LongVariable> {};
class StringKeyValueVariable : public KeyValueVariable<StringVariable> {};
class StringsKeyValueVariable : public KeyValueVariable<StringsVariable> {};
class GameEventKeyValueVariable : public KeyValueVariable<GameEventVariable> {};

} // namespace palq
