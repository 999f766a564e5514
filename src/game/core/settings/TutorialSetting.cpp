/*
 * Finds tutorial pages either singly, by data set, level and page, or as a data set's whole list.
 */
#include "game/core/settings/TutorialSetting.hpp"

#include <stdexcept>

#include "engine/core/Find.hpp"

namespace palq {

const TutorialInfoData& TutorialSetting::Find(std::string_view dataSet, int stage, int page) const {
    for (const TutorialSettingData& data : Datas) {
        for (const TutorialInfoData& tutorial : data.Tutorials) {
            // Since the name is checked per page, entries sharing a data set name are all
            // searched, whereas FindAll stops at the first.
            if (data.DataSetName == dataSet && tutorial.m_Level == stage && tutorial.m_Page == page) {
                return tutorial;
            }
        }
    }
    throw std::out_of_range("Data is None");
}

SharedList<TutorialInfoData> TutorialSetting::FindAll(std::string_view dataSet) const {
    const TutorialSettingData* data = FindFirst(Datas, &TutorialSettingData::DataSetName, dataSet);
    return data ? data->Tutorials : SharedList<TutorialInfoData>();
}

} // namespace palq
