/*
 * Lays numbers and strings out in padded columns, and multiplies two lists item by item. Numbers
 * are first turned into text and then padded by the string overloads, so the rules for width are
 * the same for both.
 */
#include "slot/machine/helpers/ClassExt.hpp"

#include <cstdlib>

namespace palq::slot {

std::string ClassExt::ToString(float fNumber, std::string_view format, int field) {
    // The pattern is built at run time: ".2f" becomes "{:.2f}", which turns 3.14159 into "3.14". A
    // pattern that does not suit a float makes fmt throw.
    const std::string number = fmt::format(fmt::runtime(fmt::format("{{:{}}}", format)), fNumber);
    return ToString(number, field);
}

std::string ClassExt::ToString(std::string_view s, int field) {
    // The width is a minimum, so a longer text is kept whole and not cut.
    const auto width = static_cast<std::size_t>(std::abs(field));
    return field < 0 ? fmt::format("{:<{}}", s, width) : fmt::format("{:>{}}", s, width);
}

std::string ClassExt::ToString(std::string_view s, int field, FieldAllign fAllign) {
    const int missing = field - static_cast<int>(s.size());
    // A negative field also ends here, since it leaves nothing missing, and is padded with spaces
    // on the right.
    if (missing <= 0 || fAllign == FieldAllign::Right) {
        return ToString(s, field);
    }
    if (fAllign == FieldAllign::Left) {
        return std::string(s) + std::string(missing, '*');
    }
    // An odd star goes to the right: "ab" in a field of 5 lacks 3 and becomes "*ab**".
    const int before = missing / 2;
    return std::string(before, '*') + std::string(s) + std::string(missing - before, '*');
}

std::string ClassExt::ToStrings(const std::vector<float>& a, std::string_view format, int field) {
    std::string joined;
    for (const float number : a) {
        joined += ToString(number, format, field) + " ";
    }
    return joined;
}

std::string ClassExt::ToStrings(const std::vector<std::string>& a, int field, FieldAllign allign) {
    std::string joined;
    for (const std::string& text : a) {
        joined += ToString(text, field, allign) + " ";
    }
    return joined;
}

std::optional<std::vector<float>> ClassExt::Mul(const std::vector<float>& a, const std::vector<float>& b) {
    // Checked first because the loop indexes both lists by the length of a.
    if (a.size() != b.size()) {
        return std::nullopt;
    }
    std::vector<float> product;
    product.reserve(a.size());
    for (std::size_t index = 0; index < a.size(); ++index) {
        product.push_back(a[index] * b[index]);
    }
    return product;
}

} // namespace palq::slot
