/*
 * Simulates cloud sign-in with a single user record in the service records. Both ways of signing
 * in meet in SignIn, which stores the user through StoreUser and then tells the caller.
 * CurrentUser reads the record anew each time, so no copy in memory can fall out of step with it.
 */
#include "services/local/LocalAuth.hpp"

#include "engine/core/Guid.hpp"
#include "services/local/LocalGameServices.hpp"
#include "services/local/LocalRecords.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr std::string_view kUserKey = "auth/user";
constexpr const char* kPhotoUrl = "local:photo";
constexpr const char* kPhotoSprite = "mascot-happy";

struct StoredUser {
    std::string id;
    bool linked = false;

    PALQ_JSON_FIELDS(id, linked)
};

} // namespace

void LocalAuth::CheckDependencies(Callback<DependencyStatus> done) {
    const bool missing = Switchboard::Fails(LocalService::Dependencies);
    Switchboard::Answer(LocalService::Dependencies, std::move(done),
                        missing ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
}

// Name and photo exist only for a linked account; an anonymous user has them empty.
std::optional<CloudUser> LocalAuth::CurrentUser() const {
    const std::optional<StoredUser> user = LoadServiceRecord<StoredUser>(kUserKey);
    if (!user) {
        return std::nullopt;
    }
    return CloudUser{.id = user->id,
                     .displayName = user->linked ? LocalGameServices::kPlayerName : "",
                     .photoUrl = user->linked ? kPhotoUrl : "",
                     .isAnonymous = !user->linked};
}

void LocalAuth::SignInAnonymously(Callback<const CallResult&> done) {
    SignIn(false, std::move(done));
}

// An empty code throws at once instead of answering through the callback. Any other code is
// accepted without being looked at.
void LocalAuth::SignInWithServerCode(const std::string& code, Callback<const CallResult&> done) {
    if (code.empty()) {
        throw std::invalid_argument("A credential needs a server code");
    }
    SignIn(true, std::move(done));
}

void LocalAuth::DownloadPhoto(const std::string& url, Callback<const CallResult&, const std::string&> done) {
    const CallResult result = url == kPhotoUrl ? Switchboard::ResultOf(LocalService::SignIn)
                                               : CallResult{CallStatus::Failed, "No picture at " + url};
    // The sprite's name is passed even with a failed result, so the receiver must check the result
    // first.
    Switchboard::Answer(LocalService::SignIn, {this, [done, result] { done(result, kPhotoSprite); }});
}

void LocalAuth::SignIn(bool linkAccount, Callback<const CallResult&> done) {
    // The result is fixed at the call, but the user is stored only when the answer comes. Storing
    // precedes done, so the caller already finds the user in CurrentUser.
    const auto complete = [this, linkAccount, done, result = Switchboard::ResultOf(LocalService::SignIn)] {
        if (result.Succeeded()) {
            StoreUser(linkAccount);
        }
        done(result);
    };
    Switchboard::Answer(LocalService::SignIn, {this, complete});
}

void LocalAuth::StoreUser(bool linkAccount) {
    const std::optional<CloudUser> before = CurrentUser();
    // Only two cases go on: no user yet, who gets a new id, and an anonymous one being linked, who
    // keeps the old id. An anonymous sign-in never undoes a link.
    if (before && !(linkAccount && before->isAnonymous)) {
        return;
    }
    // The record is saved before StateChanged, so listeners that ask for CurrentUser get the new
    // state.
    SaveServiceRecord(kUserKey, StoredUser{before ? before->id : NewGuid(), linkAccount});
    StateChanged();
}

} // namespace palq
