/*
 * Turns state changes into responses. Every helper ends in WhenText, which adds a trigger that
 * compares a variable with one exact text; the helpers differ only in the variable and the text.
 */
#include "scenes/shell/Wiring.hpp"

#include "messaging/VariableTriggers.hpp"
#include "scenes/shell/ShellAssets.hpp"

namespace palq {

void WhenText(SceneObject& object, const Ref<StringVariable>& variable, std::string text, Callback<> response) {
    auto& trigger = object.Add<StringVariableTrigger>();
    trigger.Conditions.push_back({variable, StringCompare::Equal, std::move(text)});
    trigger.Listeners.Add(std::move(response));
}

void WhenEntering(SceneObject& object, GameStates state, Callback<> response) {
    // The suffix must match what is written to StateAction, or the response is never called.
    WhenText(object, PerRun<ShellAssets>().StateAction, ToString(state) + ".Entry", std::move(response));
}

void WhenLeaving(SceneObject& object, GameStates state, Callback<> response) {
    WhenText(object, PerRun<ShellAssets>().StateAction, ToString(state) + ".Exit", std::move(response));
}

void WhenStateIs(SceneObject& object, GameStates state, Callback<> response) {
    WhenText(object, PerRun<ShellAssets>().State, ToString(state), std::move(response));
}

} // namespace palq
