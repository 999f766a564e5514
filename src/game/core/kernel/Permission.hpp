#pragma once

#include <array>
#include <string>
#include <string_view>

namespace palq {

/// Who may read, write and execute what is under a mount.
class Permission {
public:
    enum Ownership { Owner, Group, Others, Max };
    /// Bits.
    enum Level { NoPermission = 0, Read = 1, Write = 2, Execute = 4 };

    void SetPermission(int owner, int group, int others) { levels = {owner, group, others, NoPermission}; }
    void SetUserID(std::string id) { userID = std::move(id); }
    void SetGroupID(std::string id) { groupID = std::move(id); }

    /// True when the user has every bit of `level`.
    bool HasUserPermission(std::string_view user, int level) const {
        return Has(user == userID ? Owner : Others, level);
    }
    bool HasGroupPermission(std::string_view group, int level) const {
        return Has(group == groupID ? Group : Others, level);
    }

private:
    bool Has(Ownership who, int level) const { return (levels[who] & level) == level; }

    std::array<int, Max + 1> levels{};
    std::string userID;
    std::string groupID;
};

} // namespace palq
