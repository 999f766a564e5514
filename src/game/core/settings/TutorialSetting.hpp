#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"
#include "game/core/level/TutorialInfoData.hpp"
#include "messaging/SharedList.hpp"

namespace palq {

class ApplicationSettings;

template <class T>
struct JsonCodec<SharedList<T>> {
    static Json Write(const SharedList<T>& list) { return ToJsonValue(*list); }
    static void Read(const Json& json, SharedList<T>& list) { ReadJsonValue(json, *list); }
};

struct TutorialSettingData {
    std::string DataSetName;
    SharedList<TutorialInfoData> Tutorials;

    PALQ_JSON_FIELDS(DataSetName, Tutorials)
};

/// Names a place in the scene at which a tutorial page can point.
struct TutorialTargetPinData {
    std::string Name;
};

/// The tutorial pages of every data set.
class TutorialSetting : public Asset {
public:
    /// Throws when there is no such page.
    const TutorialInfoData& Find(std::string_view dataSet, int stage, int page) const;
    /// The data set's own list, or a new empty one when it has none.
    SharedList<TutorialInfoData> FindAll(std::string_view dataSet) const;

    Ref<palq::ApplicationSettings> ApplicationSettings;
    std::vector<TutorialSettingData> Datas;

    PALQ_JSON_FIELDS(Datas)
};

} // namespace palq
