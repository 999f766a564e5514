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

namespace palq {
namespace {

/// By TargetPlatform.
constexpr std::array kRunningPlatforms{RunningPlatform::Android, RunningPlatform::IPhonePlayer,
                                       RunningPlatform::WindowsPlayer, RunningPlatform::OsxPlayer};

struct TimeSettings {
    std::string Server;
    int Port = 0;

    PALQ_JSON_FIELDS(Server, Port)
};

/// "AcquireLevel_20" as "Reach level 20".
std::string TitleOf(const std::string& name) {
    static const std::map<std::string, std::string> patterns{
        {"AcquireLevel", "Reach level {0:n0}"},  {"AcquireStar", "Collect {0:n0} stars"},
        {"AcquireScore", "Score {0:n0} points"}, {"HighScore", "Best score"},
        {"HighLevel", "Highest level"},          {"HighAcquireStar", "Stars collected"}};
    const std::vector<std::string> parts = Split(name, '_');
    const auto pattern = patterns.find(parts.front());
    return pattern == patterns.end() ? name : FormatText(pattern->second, ParseInt(parts.back()).value_or(0));
}

template <class Row>
std::vector<LocalGameServices::Entry> ListEntries(const std::vector<Row>& rows, std::string Row::* id) {
    std::vector<LocalGameServices::Entry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows) {
        entries.push_back({row.*id, TitleOf(row.Name)});
    }
    return entries;
}

std::optional<LocalStore::Listing> FindListing(const std::string& productId) {
    const TableDatabaseSystem& tables = TableDatabaseSystem::Instance();
    if (const auto* package = FindFirst(tables.m_PackageProducts, &PackageProductData::ProductId, productId)) {
        return LocalStore::Listing{LocalizedText(package->TitleLanguageCode), "$" + package->Price};
    }
    const auto* product = FindFirst(tables.m_ShopProducts, &ShopProductData::ProductId, productId);
    if (!product) {
        return std::nullopt;
    }
    const bool adsFree = productId == InAppPurchaser::kAdsFreeProductId;
    return LocalStore::Listing{adsFree ? "No ads" : GroupThousands(product->Gold) + " gold", product->Price};
}

} // namespace

void SetUpLocalServices() {
    const SettingsAssets& settings = PerRun<SettingsAssets>();
    LocalServices& local = PerRun<LocalServices>();

    local.device.platform = kRunningPlatforms.at(ToInt(settings.OS->Value().RuntimePlatform));
    const auto time = Resources::LoadSettings<TimeSettings>("NetworkTime");
    local.time.server = time.Server;
    local.time.port = time.Port;

    local.store.FindListing = &FindListing;
    local.playGames.achievements = ListEntries(settings.PlayGames->Achievements, &GpgsAchievementData::GpgsId);
    local.playGames.leaderboards = ListEntries(settings.PlayGames->LeaderBoards, &GpgsLeaderBoardData::GpgsId);
    local.gameCenter.achievements =
        ListEntries(settings.GameCenter->Achievements, &GameCenterAchievementData::GameCenterId);
    local.gameCenter.leaderboards =
        ListEntries(settings.GameCenter->LeaderBoards, &GameCenterLeaderBoardData::GameCenterId);
}

} // namespace palq
