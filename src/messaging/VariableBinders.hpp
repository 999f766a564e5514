#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/scene/Component.hpp"
#include "messaging/Variables.hpp"

namespace palq {

/// Writes Target at each notification of Source, and not before the first.
template <class From, class To = From>
class VariableBinder : public Component {
public:
    Ref<From> Source;
    Ref<To> Target;

private:
    void OnCreate() override {
        if (!Source || !Target) {
            throw std::logic_error("A binder needs a source and a target");
        }
        Source->PropertyChanged.Add({this, &VariableBinder::Copy});
    }

    void Copy() {
        if constexpr (std::same_as<From, To>) {
            Target->SetValue(Source->Value());
        } else {
            Target->SetValue(BoolText(Source->Value()));
        }
    }
};

class BoolVariableBinder : public VariableBinder<BoolVariable> {};
class IntegerVariableBinder : public VariableBinder<IntegerVariable> {};
class StringVariableBinder : public VariableBinder<StringVariable> {};
/// Both variables then hold one and the same list.
class StringsVariableBinder : public VariableBinder<StringsVariable> {};
/// Writes "True" or "False".
class BoolToStringVariableBinder : public VariableBinder<BoolVariable, StringVariable> {};

/// Names the assets that must exist as soon as its scene does, whether or not anything in it uses them yet.
class VariableAutoLoader : public Component {
public:
    std::vector<Ref<Asset>> Objects;

private:
    void OnCreate() override {
        for (const Ref<Asset>& asset : Objects) {
            Log::Debug("VariableAutoLoader::Preload:{}", asset->Name());
        }
    }
};

} // namespace palq
