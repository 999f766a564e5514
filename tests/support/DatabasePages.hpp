#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace palq {

/// The kinds of page of an SQLite file that hold a B-tree.
namespace page_kind {
inline constexpr std::initializer_list<char> kIndex{2, 10};
inline constexpr std::initializer_list<char> kTableLeaf{13};
} // namespace page_kind

/// Where the first page of a database file lies that holds a B-tree of one of these kinds and has `text` on it.
inline std::size_t FirstPage(const std::string& database, std::initializer_list<char> kinds, std::string_view text) {
    constexpr std::size_t kPageSizeAt = 16;
    const std::size_t pageSize = static_cast<unsigned char>(database.at(kPageSizeAt)) * 256 +
                                 static_cast<unsigned char>(database.at(kPageSizeAt + 1));
    for (std::size_t page = pageSize; page < database.size(); page += pageSize) {
        const std::string_view bytes = std::string_view(database).substr(page, pageSize);
        if (std::ranges::find(kinds, bytes.front()) != kinds.end() && bytes.find(text) != std::string_view::npos) {
            return page;
        }
    }
    ADD_FAILURE() << "No such page among " << database.size() / pageSize;
    return 0;
}

/// Overwrites the page that begins there.
inline void Spoil(std::string& database, std::size_t page) {
    constexpr std::size_t kPageBytes = 4096;
    database.replace(page, kPageBytes, kPageBytes, '\x5a');
}

} // namespace palq
