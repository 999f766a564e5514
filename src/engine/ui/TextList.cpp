/*
 * Keeps the latest paragraphs in a queue and shows them as the lines of one label.
 */
#include "engine/ui/TextList.hpp"

#include <fmt/format.h>

#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollView.hpp"

namespace palq::ui {

void TextList::Add(std::string paragraph) {
    paragraphs.push_back(std::move(paragraph));
    if (paragraphs.size() > MaxParagraphs) {
        paragraphs.pop_front();
    }
    // Builds the whole text anew, so that a paragraph dropped from the queue leaves the label too.
    Display->Text = fmt::to_string(fmt::join(paragraphs, "\n"));
}

void TextList::Clear() {
    paragraphs.clear();
    Display->Text.clear();
}

void TextList::SetScroll(float progress) const {
    if (View) {
        View->SetProgress(progress);
    }
}

} // namespace palq::ui
