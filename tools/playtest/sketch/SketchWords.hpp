#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Math.hpp"
#include "playtest/sketch/Sketch.hpp"

namespace palq {

/// One line of a sketch, read word by word. Commas count as spaces. Every `Take` throws SketchError when the next
/// word is not what it wants.
class SketchWords {
public:
    explicit SketchWords(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    /// Empty at the end.
    std::string_view Peek() const { return AtEnd() ? std::string_view() : words[next]; }
    /// Takes the next word if it is that one.
    bool Skip(std::string_view word);
    void ExpectEnd() const;

    std::string Take();
    std::string TakeRest();
    int TakeNumber();
    std::optional<int> NumberIfAny();
    /// An x and a y on the grid.
    glm::ivec2 TakeCell();
    /// One of "red" to "orange".
    std::optional<ColorType> ColorIfAny();

    template <NamedEnum E>
    std::optional<E> NameIfAny() {
        for (const E member : EnumValues<E>()) {
            if (Skip(ToString(member))) {
                return member;
            }
        }
        return std::nullopt;
    }
    template <NamedEnum E>
    E TakeName(std::string_view what) {
        const std::optional<E> member = NameIfAny<E>();
        if (!member) {
            Refuse(what);
        }
        return *member;
    }

    [[noreturn]] void Refuse(std::string_view expected) const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

} // namespace palq
