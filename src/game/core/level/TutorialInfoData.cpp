/*
 * Looks through a page's texts for the language asked for and returns a copy of the text.
 */
#include "game/core/level/TutorialInfoData.hpp"

#include "engine/core/Find.hpp"

namespace palq {

std::string TutorialInfoData::GetLocalizedText(Language language) const {
    const TutorialTextData* entry = FindFirst(localizeTextDatas, &TutorialTextData::Language, language);
    return entry ? entry->Text : "";
}

} // namespace palq
