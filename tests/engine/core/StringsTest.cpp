/*
 * Checks parsing numbers, grouping digits and filling numbered placeholders, mostly at odd inputs.
 */
#include "engine/core/Strings.hpp"

namespace palq {
namespace {

TEST(Strings, ParsesWholeTextsOnly) {
    // White space around the number, a carriage return included, and a single plus sign are
    // allowed.
    EXPECT_EQ(ParseInt(" +42\r"), 42);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    EXPECT_EQ(ParseBool(" tRUE "), true);
    for (const char* text : {"", "+", "+-1", "1 2", "1,5", "0x1", "nan", "inf"}) {
        EXPECT_FALSE(ParseInt(text) || ParseDouble(text) || ParseBool(text)) << text;
    }
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(Strings, GroupsThousands) {
    // The sign isn't counted as a digit, or a comma would follow it.
    EXPECT_EQ(GroupThousands(-100), "-100");
    EXPECT_EQ(GroupThousands(1500, " "), "1 500");
    EXPECT_EQ(GroupThousands(-123456789), "-123,456,789");
}

TEST(Strings, FillsPatterns) {
    // Inserted text isn't searched again, so the {1} that comes from the first argument stays.
    EXPECT_EQ(FormatText("{1} of {0}, {1}", "{1}", true), "True of {1}, True");
    // 2.5 becomes 03 here, while RoundToInt rounds it to 2.
    EXPECT_EQ(FormatText("{0:00}:{1:00.} {2:00.0} {3:n0}", 5, 2.5, -3.14f, 1234567), "05:03 -03.1 1,234,567");
    // Doubled braces stand for single ones. Placeholders without a matching argument, and an
    // unclosed brace, stay as they are.
    EXPECT_EQ(FormatText("{{{0}}} {1} {x} {", 7), "{7} {1} {x} {");
}

} // namespace
} // namespace palq
