// Whatever the preferences hold, the player's record loads: a stored text that does not decipher reads as absent,
// and a deciphered value that is no number reads as the default.

#include <array>

#include "engine/Engine.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Preferences.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"

namespace palq::fuzz {
namespace {

/// Some of what the player's record reads: numbers, times, flags, counts, the stars and a text.
constexpr std::array kKeys{"MyGold",        "CurrentLevel",  "FreeRewardTime", "IsAdsFree",      "MyPowerItem_0",
                           "MyBoostItem_2", "BestStartData", "DisplayName",    "LastHotTimeDay", "Level_1"};

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "A stored value %s\n", what);
        std::abort();
    }
}

} // namespace
} // namespace palq::fuzz

/// The first byte chooses the key, and whether the rest is the stored text or the value that it deciphers to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    static std::unique_ptr<Engine> engine;
    if (size == 0) {
        return 0;
    }
    engine.reset();
    engine = std::make_unique<Engine>();
    const fuzz::ErrorWatch watch({});

    const std::string_view key = fuzz::kKeys.at(data[0] / 2 % fuzz::kKeys.size());
    const std::string text = fuzz::Text(data + 1, size - 1);
    const bool enciphered = data[0] % 2 == 0;
    if (enciphered) {
        Preferences::SetString(PlayerPrefsModel::StoredKey(key), text);
        // Only the game can write a text that deciphers and passes its check.
        fuzz::Require(!PlayerPrefsModel::Has(key), "that the game never wrote is read");
    } else {
        PlayerPrefsModel::SetString(key, text);
        fuzz::Require(PlayerPrefsModel::GetString(key) == text, "does not read back as it was written");
        constexpr int kFallback = 7;
        const std::optional<int> number = ParseInt(text);
        fuzz::Require(PlayerPrefsModel::GetInt(key, kFallback) == number.value_or(kFallback),
                      "that is no number does not read as the default");
    }
    GameData record;
    record.LoadData_Preferences(false);
    return 0;
}
