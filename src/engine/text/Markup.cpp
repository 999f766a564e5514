/*
 * Strips the bold and strike tags from a text and records, for each byte that is left, which of
 * them were in force. Tags set or clear one flag and do not nest, so a single closing tag ends
 * however many openings came before it.
 */
#include "engine/text/Markup.hpp"

#include <glib.h>

namespace palq {
namespace {

struct Tag {
    std::string_view spelling;
    bool MarkedText::Marks::* mark;
    bool value;
};

constexpr std::array<Tag, 4> kTags{{{"[b]", &MarkedText::Marks::bold, true},
                                    {"[/b]", &MarkedText::Marks::bold, false},
                                    {"[s]", &MarkedText::Marks::struck, true},
                                    {"[/s]", &MarkedText::Marks::struck, false}}};

} // namespace

MarkedText::MarkedText(std::string_view source, bool readTags) {
    if (source.empty()) {
        return;
    }
    // The length is passed because a view need not end in a zero byte. The copy that comes back
    // does, and must be released with g_free.
    const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(source.data(), std::ssize(source)),
                                                          &g_free);
    Marks current;
    for (std::string_view rest = valid.get(); !rest.empty();) {
        const auto tag = std::ranges::find_if(kTags, [&](const Tag& each) { return rest.starts_with(each.spelling); });
        if (readTags && tag != kTags.end()) {
            current.*tag->mark = tag->value;
            rest.remove_prefix(tag->spelling.size());
        } else {
            // With tags read, "[b]A[/b]B" leaves "AB", with only the first byte bold.
            text += rest.front();
            marks.push_back(current);
            rest.remove_prefix(1);
        }
    }
}

} // namespace palq
