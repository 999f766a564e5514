#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace palq {

/// The kinds of page of an SQLite file that hold a B-tree.
namespace page_kind {
inline constexpr std::initializer_list<char> kIndex{2, 10};
inline constexpr std::initializer_list<char> kTableLeaf{13};
inline constexpr std::initializer_list<char> kTableInterior{5};
} // namespace page_kind

/// Where the pages of a database file lie that hold a B-tree of one of these kinds and have `text` on them.
inline std::vector<std::size_t> Pages(const std::string& database, std::initializer_list<char> kinds,
                                      std::string_view text) {
    constexpr std::size_t kPageSizeAt = 16;
    const std::size_t pageSize = static_cast<unsigned char>(database.at(kPageSizeAt)) * 256 +
                                 static_cast<unsigned char>(database.at(kPageSizeAt + 1));
    std::vector<std::size_t> found;
    for (std::size_t page = pageSize; page < database.size(); page += pageSize) {
        const std::string_view bytes = std::string_view(database).substr(page, pageSize);
        if (std::ranges::find(kinds, bytes.front()) != kinds.end() && bytes.find(text) != std::string_view::npos) {
            found.push_back(page);
        }
    }
    if (found.empty()) {
        ADD_FAILURE() << "No such page among " << database.size() / pageSize;
        found.push_back(0);
    }
    return found;
}

inline std::size_t FirstPage(const std::string& database, std::initializer_list<char> kinds, std::string_view text) {
    return Pages(database, kinds, text).front();
}

/// Overwrites the page that begins there.
inline void Spoil(std::string& database, std::size_t page) {
    constexpr std::size_t kPageBytes = 4096;
    database.replace(page, kPageBytes, kPageBytes, '\x5a');
}

} // namespace palq
