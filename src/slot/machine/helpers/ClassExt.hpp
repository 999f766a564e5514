#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/scene/Component.hpp"

namespace palq::slot {

/// Text in fixed-width columns, for the designers' tables in the log.
struct ClassExt {
    enum class FieldAllign { Left, Right, Center };

    /// `format` is the part of a number's pattern after the colon, such as ".2f"; a negative width aligns left.
    static std::string ToString(float fNumber, std::string_view format, int field);
    static std::string ToString(std::string_view s, int field);
    /// Pads a short text with '*' on the chosen side; a right-aligned one is padded with spaces.
    static std::string ToString(std::string_view s, int field, FieldAllign fAllign);
    static std::string ToStrings(const std::vector<float>& a, std::string_view format, int field);
    static std::string ToStrings(const std::vector<std::string>& a, int field, FieldAllign allign);
    template <class T>
    static std::string ToStrings(const std::vector<T>& a) {
        std::string joined;
        for (const T& item : a) {
            joined += fmt::format("{} ", item);
        }
        return joined;
    }
    /// Empty when the lengths differ.
    static std::optional<std::vector<float>> Mul(const std::vector<float>& a, const std::vector<float>& b);
};

/// Marks a place in a slot scene.
class DotLine : public Component {};

} // namespace palq::slot
