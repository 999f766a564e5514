/*
 * Small stateless helpers over vectors. Some hand straight on to Random or palq::Join, the others
 * build their result here. Shuffle changes the caller's list in place; the rest leave their
 * arguments as they were.
 */
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Strings.hpp"

namespace palq::toolkit {

struct CollectionExtension {
    static int Sum(const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); }

    template <class T>
    static T GetRandomPos(const std::vector<T>& list) {
        return Random::Pick(list);
    }

    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection) {
        return !collection || collection->empty();
    }

    template <class T>
    static std::vector<T> Join(std::vector<T> list, const std::vector<T>& addList) {
        list.insert(list.end(), addList.begin(), addList.end());
        return list;
    }

    template <class T>
    static std::string MakeString(const std::vector<T>& list, std::string_view div) {
        // Qualified, since a plain Join would find the member above, which takes two lists.
        return palq::Join(list, div);
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Random::Shuffle(list);
    }

    /// The elements up to and including that index, and the rest.
    template <class T>
    static std::array<std::vector<T>, 2> Split(const std::vector<T>& list, int index) {
        // The index is clamped, so one outside the list gives an empty half and no error: of five
        // elements, index 1 cuts after the second, -1 leaves all in the rest and 9 puts all in the
        // first.
        const auto cut = list.begin() + std::clamp<std::ptrdiff_t>(index + 1L, 0, std::ssize(list));
        return {std::vector<T>(list.begin(), cut), std::vector<T>(cut, list.end())};
    }

    /// Throws for an element that is no T.
    template <class T>
    static std::vector<T> ToEnumerable(const std::vector<std::any>& target) {
        std::vector<T> elements;
        for (const std::any& element : target) {
            // The cast needs exactly T: an int held in an element does not come out as a long.
            elements.push_back(std::any_cast<T>(element));
        }
        return elements;
    }
};

} // namespace palq::toolkit
