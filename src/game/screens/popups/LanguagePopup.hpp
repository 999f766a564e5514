#pragma once

#include <string>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// One language of the LanguagePopup.
class LanguageElement : public Component {
public:
    palq::Language Language = palq::Language::En;
    Ref<SceneObject> CheckBox;

    void Reset(bool selected) { CheckBox->SetActive(selected); }
    void Select();
    void UnSelect() { Reset(false); }
};

/// Lets the player choose the language of the game's texts.
class LanguagePopup : public BasePopup {
public:
    /// Carries the language's name, such as "En".
    CallbackList<std::string> LanguageChanged;
    Ref<ui::Label> titletxt;

    void Init() override;
    void SelectOption(Language languageType);
    /// For a list that scrolls: the tap that ends the drag is to choose nothing.
    void DragOption();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

private:
    Language selectLanguage = Language::En;
    bool dragOption = false;
};

} // namespace palq
