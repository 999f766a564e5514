#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace palq {

class StorageFile;

/// The data folder cannot be used. The message is written for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts or bytes by key, read and written in memory until the end of the frame.
class StorageSection {
public:
    std::optional<std::string> Get(std::string_view key) const;
    bool Has(std::string_view key) const { return values.contains(key); }
    /// The keys that begin with `prefix`, in order.
    std::vector<std::string> Keys(std::string_view prefix = {}) const;

    void Set(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    void Clear();

private:
    friend class Storage;
    friend class StorageFile;

    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string> changedKeys;
};

/// What the run keeps in its data folder: one database, to which each frame's changes go in one transaction.
class Storage {
public:
    Storage();
    ~Storage();

    static Storage& Current();

    /// A service value that a damaged database which lost some of the preferences leaves in the one read from it,
    /// for the services that must make good what the preferences held. The first to act on it removes it.
    static constexpr std::string_view kPreferencesDamagedKey = "storage/preferences-damaged";

    /// The service values under this prefix are paid out to the player at each start, until they are removed. A
    /// damaged database gives them only from pages that the table's tree still leads to, and that its index, where it
    /// reads whole, lists: a page that none leads to, or one that the index does not agree with, may be an old one,
    /// whose purchases were paid already.
    static constexpr std::string_view kPaidOutPrefix = "store/pending/";

    /// The notices of a damaged database are service values under this prefix, in the order given. Each is written
    /// in the new database with the rows read from the damaged one, so that a start that dies before the player has
    /// seen it leaves it to the next, and given at each start until the player closes it.
    static constexpr std::string_view kNoticePrefix = "storage/notices/";

    /// Behind the Preferences class.
    StorageSection PreferenceValues;
    /// The local services' own data. It is committed with the preferences, and stays when those are wiped.
    StorageSection ServiceValues;

    /// Takes the folder for this process and reads what it holds. A damaged database is set aside, with a notice.
    /// Throws StorageError when the folder cannot be written to or another copy of the program has it.
    void Open(const std::filesystem::path& folder);
    /// Writes what has changed. Changes that cannot be written wait for a later commit, and give one notice.
    void Commit();
    void RequestSync() { syncRequested = true; }

    /// The oldest message that the player has yet to be shown.
    std::optional<std::string> TakeNotice();
    /// The player has read the message that TakeNotice gave. A notice that the database keeps for the next start goes
    /// with the next commit.
    void NoticeSeen(std::string_view message);

private:
    void Notify(std::string message);

    std::filesystem::path dataFolder;
    std::unique_ptr<StorageFile> file;
    std::vector<std::string> notices;
    bool syncRequested = false;
    bool lastCommitFailed = false;
};

} // namespace palq
