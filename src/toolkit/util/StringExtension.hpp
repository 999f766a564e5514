#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.hpp"

namespace palq::toolkit {

struct StringExtension {
    /// Splits at each "\r\n", "\r" and "\n".
    static std::vector<std::string> GetLines(std::string_view str, bool removeEmptyLines) {
        std::vector<std::string> lines = Split(ReplaceAll(ReplaceAll(str, "\r\n", "\n"), "\r", "\n"), '\n');
        if (removeEmptyLines) {
            std::erase(lines, "");
        }
        return lines;
    }

    /// A break at the end of the text begins no new line.
    static std::vector<std::string> GetLines(std::string_view text) {
        std::vector<std::string> lines = GetLines(text, false);
        if (lines.back().empty()) {
            lines.pop_back();
        }
        return lines;
    }

    static std::string RemoveChar(std::string input, char rChar) {
        std::erase(input, rChar);
        return input;
    }
};

} // namespace palq::toolkit
