#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.hpp"
#include "services/CallResult.hpp"

namespace palq {

PALQ_ENUM(DependencyStatus, Available, UnavailableMissing);

struct CloudUser {
    std::string id;
    std::string displayName;
    std::string email;
    std::string photoUrl;
    bool isAnonymous = true;

    bool operator==(const CloudUser&) const = default;
};

/// The player's account in the cloud. A user stays signed in from one run to the next.
class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    /// Finds out whether the device has what the cloud services need.
    virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;

    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual void SignInAnonymously(Callback<const CallResult&> done) = 0;
    /// Signs in with a code from GameServices::RequestServerCode. Throws when no credential can be made of it.
    virtual void SignInWithServerCode(const std::string& code, Callback<const CallResult&> done) = 0;
    /// Answers with the name of a sprite that shows the picture.
    virtual void DownloadPhoto(const std::string& url, Callback<const CallResult&, const std::string&> done) = 0;

    /// Called when the current user has changed, before the sign-in's own callback.
    CallbackList<> StateChanged;
};

} // namespace palq
