/*
 * Reads and writes small structs through the field lists that the macros declare. One text must
 * survive the round trip unchanged, incomplete input must leave defaults in place, and bad input
 * must throw an error that names the place. The structs cover inheritance, enums, nested lists,
 * fixed arrays, maps and optional values.
 */
#include "engine/core/Json.hpp"

namespace palq {
namespace {

PALQ_ENUM(Flavor, Mint = -1, Plum = 7);

struct Jar {
    Flavor flavor = Flavor::Mint;
    int count = 3;

    PALQ_JSON_FIELDS(flavor, count)
};

struct Shelf : Jar {
    std::int64_t ticks = 0;
    float share = 0.2f;
    // Holds two jars by default, so that a list that was replaced can be told from one that was
    // appended to or merged.
    std::vector<Jar> jars{{}, {}};
    std::array<bool, 2> doors{};
    std::map<int, std::string> labels;
    std::optional<Vec2> corner;

    PALQ_JSON_FIELDS_AFTER(Jar, ticks, share, jars, doors, labels, corner)
};

TEST(Json, WritesWhatItReads) {
    // Each value is a trap: 5 has no name in Flavor and stays a number, the ticks would lose
    // digits as a double, and 0.2 must not show its float error. The label 2 comes before 10
    // because the keys sort as numbers, not as text.
    const std::string text = R"({"flavor":"Plum","count":-2,"ticks":9223372036854775807,"share":0.2,)"
                             R"("jars":[{"flavor":5,"count":1}],"doors":[true,false],"labels":{"2":"é\"","10":""},)"
                             R"("corner":{"x":1.5,"y":-2.0}})";
    EXPECT_EQ(ToJson(FromJson<Shelf>(text)), text);
}

TEST(Json, KeepsDefaultsButReplacesLists) {
    // Begins with a UTF-8 byte order mark, which is skipped. A null counts as absent and leaves 3,
    // and the unknown field is ignored.
    const auto shelf = FromJson<Shelf>(
        "\xef\xbb\xbf"
        R"({"count": null, "other": 1, "jars": [{"flavor": 7}]})");
    EXPECT_EQ(shelf.count, 3);
    ASSERT_EQ(shelf.jars.size(), 1);
    EXPECT_EQ(shelf.jars[0].flavor, Flavor::Plum);
    EXPECT_EQ(shelf.jars[0].count, 3);
}

TEST(Json, SaysWhatIsWrongAndWhere) {
    // Paths count list entries from 0. The numbers lie just past their types: 2147483648 is one
    // more than the largest int. The last text never closes its 100,000 lists, so the complaint
    // about depth has to come before the end of the text is reached.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"jars": [{}, {"flavor": "Tar"}]})", "jars[1].flavor: unknown name \"Tar\""},
        {R"({"count": 2147483648})", "count: expected a 32-bit number"},
        {R"({"count": 1.5})", "count: expected a whole number"},
        {R"({"ticks": 9223372036854775808})", "ticks: expected a whole number"},
        {R"({"share": 1e300})", "share: expected a smaller number"},
        {R"({"doors": [true]})", "doors: expected 2 entries, not 1"},
        {R"({"labels": {"two": ""}})", "labels.two: expected a whole number"},
        {"[]", "expected an object, not a list"},
        {"{\n\"count\": }", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { FromJson<Shelf>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace palq
