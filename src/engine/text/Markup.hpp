#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palq {

/// A text with its [b] and [s] tags taken out, and what they said of each byte that is left.
struct MarkedText {
    struct Marks {
        bool bold = false;
        bool struck = false;
    };

    /// Bytes that are not UTF-8 are replaced. Brackets that hold anything else are part of the text.
    MarkedText(std::string_view source, bool readTags);

    std::string text;
    std::vector<Marks> marks;
};

} // namespace palq
