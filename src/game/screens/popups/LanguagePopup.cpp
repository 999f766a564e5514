/*
 * Switches the language of the texts and keeps one check mark on the current one. A tap goes from
 * LanguageElement::Select to SelectOption, which applies the language and runs Init again to
 * redraw the marks and the title.
 */
#include "game/screens/popups/LanguagePopup.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/text/StyleSelector.hpp"

namespace palq {

void LanguageElement::Select() {
    Reset(true);
    if (const auto popup = Scenes::Find<LanguagePopup>()) {
        popup->SelectOption(Language);
    }
}

void LanguagePopup::Init() {
    constexpr int kTextTitle = 184;
    dragOption = false;
    selectLanguage = TableDatabaseSystem::Instance().currentLanguage;
    for (const auto& element : Object().GetAllInChildren<LanguageElement>()) {
        element->Reset(element->Language == selectLanguage);
    }
    titletxt->Text = LocalizedText(kTextTitle);
    titletxt->Object().Get<StyleSelector>()->FontSetting();
}

void LanguagePopup::SelectOption(Language languageType) {
    Log::Debug("SelectOption:{}", ToString(languageType));
    // After a drag the language stays, and Init below reads the old one back, which removes the
    // mark that Select has just set. LanguageChanged is still raised, with the unchanged language.
    if (!dragOption) {
        TableDatabaseSystem::Instance().LocalTextSetting(TableDatabaseSystem::ConvertToString(languageType));
    }
    Init();
    LanguageChanged(std::string(ToString(selectLanguage)));
}

void LanguagePopup::DragOption() {
    Log::Debug("DragOption");
    dragOption = true;
}

void LanguagePopup::ExitClick() {
    Object().Get<ParentPopupController>()->MoveToBottom();
}

} // namespace palq
