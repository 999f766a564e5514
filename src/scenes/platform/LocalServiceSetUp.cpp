/*
 * Fills the LocalServices of the run from the game's own settings and tables. Achievements and
 * leaderboards are copied once, as lists of entries that carry a text key and a number beside the
 * plain name. Products are not copied: the store gets a function and looks each one up when it
 * needs it, so that a title is in the language of that moment.
 */
#include "scenes/platform/LocalServiceSetUp.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/settings/GameCenterSetting.hpp"
#include "game/core/settings/GgpsSettings.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "services/local/LocalServices.hpp"
#include "services/local/LocalTexts.hpp"

namespace palq {
namespace {

/// By TargetPlatform.
constexpr std::array kRunningPlatforms{RunningPlatform::Android, RunningPlatform::IPhonePlayer,
                                       RunningPlatform::WindowsPlayer, RunningPlatform::OsxPlayer};

// The form of the NetworkTime settings.
struct TimeSettings {
    std::string Server;
    int Port = 0;

    PALQ_JSON_FIELDS(Server, Port)
};

/// "AcquireLevel_20" as "Reach level 20", in the language of the moment.
LocalGameServices::Entry EntryOf(std::string id, const std::string& name) {
    // From the part of a name before the first underscore to the key of its text. A new kind of
    // achievement needs a row here to be shown as a sentence.
    static const std::map<std::string, std::string, std::less<>> keys{
        {"AcquireLevel", "account.reachLevel"},  {"AcquireStar", "account.collectStars"},
        {"AcquireScore", "account.scorePoints"}, {"HighScore", "account.bestScore"},
        {"HighLevel", "account.highestLevel"},   {"HighAcquireStar", "account.starsCollected"}};
    const std::vector<std::string> parts = Split(name, '_');
    const auto key = keys.find(parts.front());
    // A name of an unknown kind is kept whole as the title, without text key or number.
    if (key == keys.end()) {
        return {.id = std::move(id), .title = name};
    }
    // The number is the last part: "AcquireLevel_20" splits into "AcquireLevel" and "20" and gives
    // 20. "HighScore" has one part, which is first and last at once and no number, so it gives 0.
    return {.id = std::move(id), .title = name, .textKey = key->second, .number = ParseInt(parts.back()).value_or(0)};
}

// The rows of the two game services keep their id under different names, GpgsId and GameCenterId,
// so the caller passes the member to read. The name is called Name in all of them.
template <class Row>
std::vector<LocalGameServices::Entry> ListEntries(const std::vector<Row>& rows, std::string Row::* id) {
    std::vector<LocalGameServices::Entry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows) {
        entries.push_back(EntryOf(row.*id, row.Name));
    }
    return entries;
}

// Packages are searched first, so an id that stands in both tables is listed as a package. An id
// in neither gives nullopt.
std::optional<LocalStore::Listing> FindListing(const std::string& productId) {
    const TableDatabaseSystem& tables = TableDatabaseSystem::Instance();
    if (const auto* package = FindFirst(tables.m_PackageProducts, &PackageProductData::ProductId, productId)) {
        return LocalStore::Listing{LocalizedText(package->TitleLanguageCode), "$" + package->Price};
    }
    const auto* product = FindFirst(tables.m_ShopProducts, &ShopProductData::ProductId, productId);
    if (!product) {
        return std::nullopt;
    }
    // Named as the game names them, in the language of the moment.
    constexpr int kTextNoAds = 930009;
    // The product that removes the ads is listed by what it does, the other shop products by the
    // coins they give.
    const bool adsFree = productId == InAppPurchaser::kAdsFreeProductId;
    return LocalStore::Listing{
        adsFree ? LocalizedText(kTextNoAds) : LocalText("store.coins", GroupThousands(product->Gold)), product->Price};
}

} // namespace

void SetUpLocalServices() {
    const SettingsAssets& settings = PerRun<SettingsAssets>();
    LocalServices& local = PerRun<LocalServices>();

    // The setting's value is the index into kRunningPlatforms, whose order must therefore follow
    // TargetPlatform. A value beyond its end throws here instead of reading past the array.
    local.device.platform = kRunningPlatforms.at(ToInt(settings.OS->Value().RuntimePlatform));
    const auto time = Resources::LoadSettings<TimeSettings>("NetworkTime");
    local.time.server = time.Server;
    local.time.port = time.Port;

    // The tables are read when this is called, not now.
    local.store.FindListing = &FindListing;
    local.playGames.achievements = ListEntries(settings.PlayGames->Achievements, &GpgsAchievementData::GpgsId);
    local.playGames.leaderboards = ListEntries(settings.PlayGames->LeaderBoards, &GpgsLeaderBoardData::GpgsId);
    local.gameCenter.achievements =
        ListEntries(settings.GameCenter->Achievements, &GameCenterAchievementData::GameCenterId);
    local.gameCenter.leaderboards =
        ListEntries(settings.GameCenter->LeaderBoards, &GameCenterLeaderBoardData::GameCenterId);
}

} // namespace palq
