#pragma once

#include <string>

#include "engine/core/Json.hpp"

namespace palq {

/// A claim about one value of the application's state, as in `expect cells.40.item Bomb`.
///
/// The value is compared as text; a list also meets a value that is one of its elements. `!VALUE` is the opposite,
/// `~TEXT` asks only that the text occurs, and `<N` and `>N` compare numbers.
class Expectation {
public:
    Expectation(std::string keyPath, std::string expected) : key(std::move(keyPath)), value(std::move(expected)) {}

    bool IsMetBy(const Json& state) const;
    /// What stands at its key, for a message.
    std::string Actual(const Json& state) const;

private:
    const Json* Find(const Json& state) const;

    std::string key;
    std::string value;
};

} // namespace palq
