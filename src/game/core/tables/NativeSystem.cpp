/*
 * Asks the device service whether there is a network and which locale is set, and turns that
 * locale into the code of a language the game can start in. The language takes two steps: the
 * locale string becomes a SystemLanguage here, and TableDatabaseSystem::SelectLanguageKind narrows
 * that to a code. Neither answer is kept here, so each call asks the device service again.
 */
#include "game/core/tables/NativeSystem.hpp"

#include "engine/core/Strings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

SystemLanguage LanguageOf(const std::string& locale) {
    using enum SystemLanguage;
    // A language with its region is looked up before the language alone.
    static const std::map<std::string, SystemLanguage> kLanguages{{"ko", Korean},
                                                                  {"en", English},
                                                                  {"ja", Japanese},
                                                                  {"zh", Chinese},
                                                                  {"de", German},
                                                                  {"fr", French},
                                                                  {"id", Indonesian},
                                                                  {"pt", Portuguese},
                                                                  {"ru", Russian},
                                                                  {"hi", Hindi},
                                                                  {"pl", Polish},
                                                                  {"ar", Arabic},
                                                                  {"th", Thai},
                                                                  {"es", Spanish},
                                                                  {"zh_CN", ChineseSimplified},
                                                                  {"zh_SG", ChineseSimplified},
                                                                  {"zh_TW", ChineseTraditional},
                                                                  {"zh_HK", ChineseTraditional},
                                                                  {"zh_MO", ChineseTraditional}};
    // The whole locale is tried first because the region decides the script of Chinese: "zh_TW" is
    // found at once as ChineseTraditional, where "zh" alone would give Chinese. "de_AT" is not in
    // the map, so the second pass tries "de" and gives German.
    for (const std::string& name : {locale, Split(locale, '_').front()}) {
        if (kLanguages.contains(name)) {
            return kLanguages.at(name);
        }
    }
    // SelectLanguageKind has no entry for Unknown and answers "en", so a locale that is not listed
    // starts the game in English.
    return Unknown;
}

} // namespace

bool NativeSystem::isOnline() {
    return Services::Device().IsOnline();
}

std::string NativeSystem::GetLanguage() {
    return TableDatabaseSystem::SelectLanguageKind(LanguageOf(Services::Device().Locale()));
}

} // namespace palq
