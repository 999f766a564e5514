/*
 * Judges single values against conditions and combines the verdicts of a list. The typed tests
 * mostly reduce to one equality, which JudgeEquality turns into a verdict.
 */
#include "messaging/Conditions.hpp"

#include <algorithm>
#include <stdexcept>

namespace palq {
namespace {

// Serves any enumeration that has Equal, IsNot and Updated. The caller decides what counts as
// equal, such as a float within a tolerance.
template <class Compare>
Verdict JudgeEquality(Compare compare, bool equal) {
    switch (compare) {
    case Compare::Equal:
        return equal;
    case Compare::IsNot:
        return !equal;
    case Compare::Updated:
        return true;
    default:
        return std::nullopt;
    }
}

} // namespace

// Gives a plain bool, so a comparison outside the enumeration counts as false here instead of
// being left out.
bool BoolCondition::Test(bool value) const {
    return Compare == BoolCompare::Updated || Compare == (value ? BoolCompare::IsTrue : BoolCompare::IsFalse);
}

Verdict IntegerCondition::Test(int value) const {
    return JudgeEquality(Compare, value == Value);
}

Verdict LongCondition::Test(std::int64_t value) const {
    return JudgeEquality(Compare, value == Value);
}

Verdict FloatCondition::Test(float value, float epsilon) const {
    // The bound is strict: with Value 3 and epsilon 0.01, 3.005 is equal, while an epsilon of 0
    // makes even 3 unequal.
    return JudgeEquality(Compare, std::abs(value - static_cast<float>(Value)) < epsilon);
}

Verdict StringCondition::Test(std::string_view value) const {
    // Handled first because JudgeEquality has no case for it. An empty Value is found in every
    // text.
    if (Compare == StringCompare::Contains) {
        return value.find(Value) != std::string_view::npos;
    }
    return JudgeEquality(Compare, value == Value);
}

Verdict Vector2Condition::Test(Vec2 value, float epsilon) const {
    switch (Compare) {
    case Vector2Compare::Equal:
        // (3, 4) and (5, 0) both have length 5, so they count as equal.
        return std::abs(glm::length(Value) - glm::length(value)) < epsilon;
    case Vector2Compare::BiggerThan:
        return glm::dot(Value, Value) > glm::dot(value, value);
    case Vector2Compare::LittleThan:
        return glm::dot(Value, Value) < glm::dot(value, value);
    }
    return std::nullopt;
}

bool ConditionCompareResult::CheckConditionOperator(ResponseConditionOperator conditionOperator) const {
    const auto holding = std::count(compareResults.begin(), compareResults.end(), true);
    switch (conditionOperator) {
    case ResponseConditionOperator::Or:
        // Without results the count is 0, so Or needs the extra check; And holds by itself, as 0
        // equals 0.
        return holding > 0 || compareResults.empty();
    case ResponseConditionOperator::And:
        return holding == std::ssize(compareResults);
    }
    throw std::invalid_argument(fmt::format("ResponseConditionOperator is wrong: {}", conditionOperator));
}

} // namespace palq
