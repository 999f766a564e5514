#pragma once

#include <memory>
#include <string>

#include "messaging/KeyValueVariables.hpp"
#include "wheel/ItemKinds.hpp"

/// A reward on offer, as it passes from whoever grants it to whoever shows it.
namespace palq {

/// Its writer sets the kind that it does not use to None.
struct RewardItem {
    PowerItemType PowerItem = PowerItemType::Hammer;
    std::string PowerItemImageName;
    BoostItemType BoostItem = BoostItemType::MovePlus;
    std::string BoostItemImageName;
    int Count = 0;
};

struct RewardGold {
    std::string ImageName;
    int Count = 0;
};

/// The live list is its own, but shares its records with the initial one.
class RewardItemsVariable : public BaseVariable<std::vector<std::shared_ptr<RewardItem>>> {};
class RewardGoldVariable : public BaseVariable<RewardGold> {};

using RewardItemsKeyValue = KeyValue<RewardItemsVariable>;
using RewardGoldKeyValue = KeyValue<RewardGoldVariable>;
class RewardItemsKeyValueVariable : public KeyValueVariable<RewardItemsVariable> {};
class RewardGoldKeyValueVariable : public KeyValueVariable<RewardGoldVariable> {};

} // namespace palq
