#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.hpp"

namespace palq::ui {

class Label;
class ScrollView;

/// Paragraphs that are appended to one label, which may lie in a scroll view.
class TextList : public Component {
public:
    Ref<Label> Display;
    Ref<ScrollView> View;
    /// Older ones are forgotten.
    std::size_t MaxParagraphs = 100;

    void Add(std::string paragraph);
    void Clear();
    /// From 0, the first line, to 1, the last.
    void SetScroll(float progress) const;

private:
    std::deque<std::string> paragraphs;
};

} // namespace palq::ui
