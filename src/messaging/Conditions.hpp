#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Math.hpp"

/// What listeners and triggers ask of a value before they respond.
namespace palq {

PALQ_ENUM(ResponseConditionOperator, Or, And);
PALQ_ENUM(BoolCompare, IsTrue, IsFalse, Updated);
PALQ_ENUM(IntegerCompare, Equal, IsNot, Updated);
PALQ_ENUM(LongCompare, Equal, IsNot, Updated);
PALQ_ENUM(FloatCompare, Equal, IsNot, Updated);
PALQ_ENUM(StringCompare, Equal, Contains, IsNot, Updated);
PALQ_ENUM(Vector2Compare, Equal, BiggerThan, LittleThan);

inline constexpr float kDefaultCompareEpsilon = 0.01f;

/// Empty for a comparison outside its enumeration, which then has no say.
using Verdict = std::optional<bool>;

struct BoolCondition {
    BoolCompare Compare{};

    bool Test(bool value) const;
};

struct IntegerCondition {
    IntegerCompare Compare{};
    int Value = 0;

    Verdict Test(int value) const;
};

struct LongCondition {
    LongCompare Compare{};
    int Value = 0;

    Verdict Test(std::int64_t value) const;
};

struct FloatCondition {
    FloatCompare Compare{};
    int Value = 0;

    Verdict Test(float value, float epsilon) const;
};

struct StringCondition {
    StringCompare Compare{};
    std::string Value;

    Verdict Test(std::string_view value) const;
};

/// Compares lengths only, and from its own side: BiggerThan holds when Value is the longer one.
struct Vector2Condition {
    Vector2Compare Compare{};
    Vec2 Value{};

    Verdict Test(Vec2 value, float epsilon) const;
};

/// The results of a list of conditions.
class ConditionCompareResult {
public:
    void Add(bool result) { compareResults.push_back(result); }
    /// Without any results both operators hold. Throws for an operator outside the enumeration.
    bool CheckConditionOperator(ResponseConditionOperator conditionOperator) const;

private:
    std::vector<bool> compareResults;
};

/// Tests each condition with the same arguments, and combines the results.
template <class Condition, class... Args>
bool ConditionsHold(const std::vector<Condition>& conditions, ResponseConditionOperator conditionOperator,
                    const Args&... args) {
    ConditionCompareResult results;
    for (const Condition& condition : conditions) {
        if (const Verdict verdict = condition.Test(args...)) {
            results.Add(*verdict);
        }
    }
    return results.CheckConditionOperator(conditionOperator);
}

} // namespace palq
