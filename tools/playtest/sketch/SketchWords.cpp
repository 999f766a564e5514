/*
 * Splits a line into words and hands them out through one cursor, `next`. Skip and the IfAny
 * methods move it only on a match, so a caller can try one kind of word after another; the Take
 * methods and ExpectEnd end in Refuse instead.
 */
#include "playtest/sketch/SketchWords.hpp"

#include <sstream>

#include "engine/core/Strings.hpp"
#include "game/match/rules/MatchDefines.hpp"

namespace palq {

SketchWords::SketchWords(std::string_view line) {
    std::istringstream stream(ReplaceAll(line, ",", " "));
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
}

bool SketchWords::Skip(std::string_view word) {
    if (AtEnd() || Peek() != word) {
        return false;
    }
    ++next;
    return true;
}

void SketchWords::ExpectEnd() const {
    if (!AtEnd()) {
        Refuse("the end of the line");
    }
}

std::string SketchWords::Take() {
    if (AtEnd()) {
        Refuse("a word");
    }
    return words[next++];
}

// Words are joined by single spaces, so the commas and spacing of the line are lost.
std::string SketchWords::TakeRest() {
    std::vector<std::string> rest;
    while (!AtEnd()) {
        rest.push_back(Take());
    }
    return Join(rest, " ");
}

int SketchWords::TakeNumber() {
    const std::optional<int> number = NumberIfAny();
    if (!number) {
        Refuse("a number");
    }
    return *number;
}

std::optional<int> SketchWords::NumberIfAny() {
    const std::optional<int> number = ParseInt(Peek());
    if (number) {
        ++next;
    }
    return number;
}

// Two statements fix the order, so x is read before y.
glm::ivec2 SketchWords::TakeCell() {
    const int x = TakeNumber();
    const int y = TakeNumber();
    if (!MatchDefines::IsOnGrid(x, y)) {
        throw SketchError(fmt::format("the cell {},{} is not on the board", x, y));
    }
    return {x, y};
}

// Only the lower-case form of a colour's name matches.
std::optional<ColorType> SketchWords::ColorIfAny() {
    for (int value = 1; value <= MatchDefines::MaxColor; ++value) {
        const auto color = static_cast<ColorType>(value);
        if (Skip(ToLower(ToString(color)))) {
            return color;
        }
    }
    return std::nullopt;
}

// Quotes the word at the cursor, so a caller must refuse before taking it.
void SketchWords::Refuse(std::string_view expected) const {
    throw SketchError(AtEnd() ? fmt::format("expected {} before the end of the line", expected)
                              : fmt::format("expected {}, not \"{}\"", expected, Peek()));
}

} // namespace palq
