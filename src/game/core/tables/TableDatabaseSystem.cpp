/*
 * Turns text tables, one row to a line with fields split at '|', into vectors of records, and
 * looks up texts and language codes. A loader passes its table's name, its vector and a lambda to
 * Load, which fetches the lines through ReadTable, wraps each in a Fields and appends the record
 * that the lambda builds. Loaders append, so running one twice without Reset in between doubles
 * its rows. Tables that are not in the default location need Init before the first loader.
 * Languages are matched by position: the text columns, the Language members and LanguageKinds must
 * keep one order.
 */
#include "game/core/tables/TableDatabaseSystem.hpp"

#include <stdexcept>

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Text.hpp"
#include "game/core/level/FileSystemOperators.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"

namespace palq {
namespace {

// Serves both as the order in which Load_LocalizingTable reads the columns and as the table that
// GetLocalizeText indexes by language. For example, "ja" is at position 2 of LanguageKinds, and
// position 2 here is Ja. A new language needs its place in all three lists.
constexpr std::array kTextColumns{&LocalizingT::Ko,     &LocalizingT::En, &LocalizingT::Ja, &LocalizingT::ZhHant,
                                  &LocalizingT::ZhHans, &LocalizingT::De, &LocalizingT::Fr, &LocalizingT::Id,
                                  &LocalizingT::Pt,     &LocalizingT::Ru, &LocalizingT::Hi, &LocalizingT::Pl,
                                  &LocalizingT::Ar,     &LocalizingT::Th, &LocalizingT::Es};

/// Hands out the fields of one row, from the left. One that is missing or is no number throws.
class Fields {
public:
    explicit Fields(std::string_view row) : fields(Split(row, '|')) {}

    // Moves the field out and steps on, so a field can be read only once and the order of calls
    // decides which column goes where.
    std::string Text() {
        if (next >= fields.size()) {
            throw std::runtime_error(fmt::format("the row has only {} fields", fields.size()));
        }
        return std::move(fields[next++]);
    }
    int Int() { return NumberIn(Text()); }
    /// An amount, such as gold, a price, a count of items or seconds, which the game adds up.
    int Amount(int most, int least = 0) { return InRange(Int(), least, most); }

    std::string OptionalText() { return next < fields.size() ? Text() : ""; }
    // A field that is missing or blank counts as 0, but one that holds something other than a
    // number still throws.
    int OptionalInt() {
        const std::string text = Trim(OptionalText());
        return text.empty() ? 0 : NumberIn(text);
    }
    int OptionalAmount(int most) { return InRange(OptionalInt(), 0, most); }

private:
    // Both ends are allowed: with a least of -1, as for gold boxes, -1 passes and -2 throws. The
    // exception ends the loading of the table in Load.
    static int InRange(int number, int least, int most) {
        if (number < least || number > most) {
            throw std::runtime_error(fmt::format("{} is not from {} to {}", number, least, most));
        }
        return number;
    }

    static int NumberIn(const std::string& text) {
        const std::optional<int> number = ParseInt(text);
        if (!number) {
            throw std::runtime_error(fmt::format("\"{}\" is no number", text));
        }
        return *number;
    }

    std::vector<std::string> fields;
    // The first field not yet handed out. It stops at fields.size(), since Text throws before
    // stepping past the end.
    std::size_t next = 0;
};

/// The kinds of item that a star box can draw from.
constexpr int kRewardKinds = 6;
/// A cool-down of a year at most, which the clock's ticks count easily.
constexpr int kLongestCoolDown = 366 * 24 * 60 * 60;

// What a report function is told. The row counts from 0, and is also 0 when the table itself could
// not be read.
struct Failure {
    std::string_view table;
    int row;
    std::string message;
};

void LogException(const Failure& failure) {
    Log::Error("exception: {0}, trace: {1}", failure.message, fmt::format("{}, row {}", failure.table, failure.row));
}

/// `read` makes a row's record. It lists the fields in braces, which are evaluated in order.
template <class Row, class Read>
void Load(const TableDatabaseSystem& tables, std::string_view name, std::vector<Row>& rows, Read read,
          void (*report)(const Failure&) = LogException) {
    // Counts the rows added by this call, not rows.size(), which may include rows from an earlier
    // load.
    int number = 0;
    // ReadTable is inside the try as well, so a missing table is reported like a faulty row and
    // does not reach the loader's caller. Exceptions not derived from std::runtime_error pass
    // through.
    try {
        for (const std::string& line : tables.ReadTable(name)) {
            // An empty line ends the table, so a line break after the last row does not count as a
            // faulty row.
            if (line.empty()) {
                break;
            }
            // The record is complete before it is appended, so a faulty row leaves nothing half
            // filled. If the third line is faulty, two records stay and the report says row 2.
            rows.push_back(read(Fields(line)));
            ++number;
        }
    } catch (const std::runtime_error& error) {
        report({name, number, error.what()});
    }
}

// The position in LanguageKinds is taken as the Language's value: "zh-Hans" is at 4 and gives
// ZhHans. Codes must match exactly. An unknown one gives no value, so that each caller can pick
// its own fallback.
std::optional<Language> FindLanguage(std::string_view code) {
    const auto& codes = TableDatabaseSystem::LanguageKinds;
    const auto* found = std::ranges::find(codes, code);
    return found != codes.end() ? std::optional(static_cast<Language>(found - codes.begin())) : std::nullopt;
}

} // namespace

TableDatabaseSystem& TableDatabaseSystem::Instance() {
    return PerRun<TableDatabaseSystem>();
}

void TableDatabaseSystem::Reset() {
    Log::Info("Singleton instance reset");
    // Assigns over the same object, so references to the instance stay valid, while pointers to
    // its rows do not. The tables are empty afterwards, the language is En and the location is
    // Resources until Init is called again. The stored language preference is not touched.
    Instance() = {};
}

std::vector<std::string> TableDatabaseSystem::ReadTable(std::string_view name) const {
    const std::string path = applicationDataLocation.GetPath("").append("/Table/").append(name);
    // A raw file is opened by its full name and needs the ending, while a resource is asked for
    // without one.
    const std::optional<std::string> text = applicationDataLocation.Type == FileSystemType::Raw
                                                ? FileSystemOperators::ReadFile(path + ".txt")
                                                : Resources::LoadText(path);
    if (!text) {
        throw std::runtime_error("there is no resource " + path);
    }
    return Split(*text, '\n');
}

void TableDatabaseSystem::Load_LocalizingTable() {
    const auto read = [](Fields row) {
        // The index is the first column and must be read before the loop takes the fifteen texts.
        // A row that lacks even one language throws and ends the table there.
        LocalizingT texts{.index = row.Int()};
        for (const auto column : kTextColumns) {
            texts.*column = row.Text();
        }
        return texts;
    };
    Load(*this, "text", m_LocalizingData, read,
         [](const Failure& failure) { Log::Error("Error :{}  Load_LocalizingTable", failure.row); });
}

void TableDatabaseSystem::LoadGoldBoxes() {
    // A box of -1 gold holds a character.
    const auto read = [](Fields row) { return GoldBox{row.Int(), row.Int(), row.Amount(kMostGold, -1)}; };
    Load(*this, "gold_boxes", GoldBoxes, read, [](const Failure&) { Log::Error("Load_GoldBox"); });
}

void TableDatabaseSystem::LoadStarBoxes() {
    Load(*this, "star_boxes", StarBoxes, [](Fields row) {
        // The last column is how many random rewards the box gives. It is capped at the number of
        // kinds, so a row that asks for 7 is refused.
        return StarBox{row.Int(), row.Amount(kMostStars), row.Amount(kMostGold), row.Amount(kRewardKinds)};
    });
}

void TableDatabaseSystem::LoadShopProducts() {
    Load(*this, "shop_products", m_ShopProducts, [](Fields row) {
        return ShopProductData{row.Int(), row.Text(), row.Text(), row.Amount(kMostGold), row.Amount(kMostGold)};
    });
}

void TableDatabaseSystem::LoadDailyRewards() {
    Load(*this, "daily_rewards", m_DailyReward,
         [](Fields row) { return DailyReward{row.Int(), row.Int(), row.Amount(kMostGold)}; });
}

void TableDatabaseSystem::LoadMissions() {
    Load(*this, "missions", m_missiongold, [](Fields row) {
        return MissionGold{row.Int(),
                           row.Int(),
                           row.Amount(kMostGold),
                           {row.Amount(kMostItems), row.Amount(kMostItems), row.Amount(kMostItems)}};
    });
}

void TableDatabaseSystem::LoadInventoryItems() {
    Load(*this, "inventory_items", m_buyprice, [](Fields row) {
        return InventoryItemData{row.Int(), row.Text(), row.Int(), row.Text(), row.Amount(kMostGold)};
    });
}

void TableDatabaseSystem::LoadAchievement() {
    Load(*this, "achievements", m_achivement, [](Fields row) {
        return GPGSAchivement{row.Int(), row.Int(), static_cast<AchievementType>(row.Int()), row.Int()};
    });
}

void TableDatabaseSystem::LoadCoupons() {
    // The coupon's first column stays text, so "007" and "7" are different coupons.
    Load(*this, "coupons", m_cp, [](Fields row) { return CouponData{row.Text(), row.Amount(kMostGold)}; });
}

void TableDatabaseSystem::LoadFreeRewards() {
    Load(*this, "free_rewards", FreeRewards, [](Fields row) {
        // The cap on the cool-down is 366 * 86,400 = 31,622,400 seconds, which stays far within 64
        // bits once TimeSystem turns it into ticks.
        return FreeRewardData{
            row.Int(),  row.Amount(kLongestCoolDown), row.Amount(kMostGold), row.Text(), row.Amount(kMostItems),
            row.Text(), row.Amount(kMostItems)};
    });
}

void TableDatabaseSystem::LoadLuckyWheelRewards() {
    Load(*this, "lucky_wheel_rewards", LuckyWheelRewards, [](Fields row) {
        // Only the first three columns are required. A row "1|2|3600" gives wheel 1, sector 2 and
        // an hour's cool-down, with 0 gold, empty item names and counts of 0.
        return LuckyWheelRewardData{row.Int(),
                                    row.Int(),
                                    row.Amount(kLongestCoolDown),
                                    row.OptionalAmount(kMostGold),
                                    row.OptionalText(),
                                    row.OptionalAmount(kMostItems),
                                    row.OptionalText(),
                                    row.OptionalAmount(kMostItems)};
    });
}

void TableDatabaseSystem::LoadLuckyWheelCosts() {
    Load(*this, "lucky_wheel_costs", LuckyWheelCosts,
         [](Fields row) { return LuckyWheelCostData{row.Int(), row.Text(), row.Amount(kMostGold)}; });
}

void TableDatabaseSystem::LoadPackageProducts() {
    const auto read = [](Fields row) {
        // Captures the row by reference, so that each call moves the same position on. The six
        // calls below fill the counts from MovePlusItemCount to RainbowItemCount in the order of
        // the columns.
        const auto items = [&row] { return row.Amount(kMostItems); };
        return PackageProductData{row.Int(), row.Text(), row.Int(), row.Text(), row.Amount(kMostGold),
                                  items(),   items(),    items(),   items(),    items(),
                                  items(),   row.Int()};
    };
    Load(*this, "package_products", m_PackageProducts, read,
         [](const Failure&) { Log::Error("Load package product error"); });
}

std::string TableDatabaseSystem::GetLocalizeText(int index) const {
    const LocalizingT* texts = FindFirst(m_LocalizingData, &LocalizingT::index, index);
    if (!texts) {
        Log::Error("Localize data is not exist. index is {}", index);
        return "NULL";
    }
    // SetLanguage can leave a value here that is no member of Language. The check keeps at() from
    // throwing for it and falls back to English.
    return IsDefined(currentLanguage) ? texts->*kTextColumns.at(ToInt(currentLanguage)) : texts->En;
}

void TableDatabaseSystem::LocalTextSetting(std::string_view code) {
    // An unknown code applies the current language again and stores it, so the preference matches
    // currentLanguage after every call.
    SetLanguage(FindLanguage(code).value_or(currentLanguage));
    PlayerPrefsModel::SetInt(kLanguageKey, ToInt(currentLanguage));
}

void TableDatabaseSystem::SetLanguage(Language language) {
    currentLanguage = language;
    // currentLanguage keeps even an undefined value, but ConvertToString would throw on it, so En
    // stands in. That agrees with the fallback in GetLocalizeText. The preference is not written
    // here; LocalTextSetting does that.
    SetTextLanguage(ConvertToString(IsDefined(language) ? language : Language::En));
}

std::string TableDatabaseSystem::ConvertToString(Language language) {
    return std::string(LanguageKinds.at(ToInt(language)));
}

Language TableDatabaseSystem::ConvertToEnum(std::string_view code) {
    return FindLanguage(code).value_or(Language::En);
}

// The codes must be spelled as in LanguageKinds, or FindLanguage will not know them. Chinese
// without a region counts as simplified. Hindi, Polish, Indonesian, Arabic, Thai and Unknown have
// no entry and give "en".
std::string TableDatabaseSystem::SelectLanguageKind(SystemLanguage systemLanguage) {
    using enum SystemLanguage;
    // The game's other languages are spoken only once the player has picked them.
    static const std::map<SystemLanguage, std::string> kCodes{{Korean, "ko"},
                                                              {Japanese, "ja"},
                                                              {ChineseTraditional, "zh-Hant"},
                                                              {ChineseSimplified, "zh-Hans"},
                                                              {Chinese, "zh-Hans"},
                                                              {German, "de"},
                                                              {French, "fr"},
                                                              {Portuguese, "pt"},
                                                              {Russian, "ru"},
                                                              {Spanish, "es"}};
    return kCodes.contains(systemLanguage) ? kCodes.at(systemLanguage) : "en";
}

std::string LocalizedText(int index) {
    return TableDatabaseSystem::Instance().GetLocalizeText(index);
}

} // namespace palq
