#pragma once

#include "engine/ui/Label.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"

namespace palq {

/// Gives a label a text of the table, in the current language, each time it is enabled or reset.
class TextLocalization : public Component {
public:
    explicit TextLocalization(int textIndex = 0) : TextIndex(textIndex) {}

    /// When left empty, the label on its own object.
    Ref<ui::Label> Text;
    int TextIndex;

    void Reset() {
        if (!Text) {
            Text = Object().Get<ui::Label>();
        }
        Text->Text = LocalizedText(TextIndex);
    }

private:
    void OnEnable() override { Reset(); }
};

} // namespace palq
