#pragma once

#include "services/CloudAuth.hpp"

namespace palq {

/// One cloud user, who is made at the first sign-in and keeps that id when an account is linked.
class LocalAuth final : public CloudAuth, public Referable {
public:
    void CheckDependencies(Callback<DependencyStatus> done) override;
    std::optional<CloudUser> CurrentUser() const override;
    void SignInAnonymously(Callback<const CallResult&> done) override;
    void SignInWithServerCode(const std::string& code, Callback<const CallResult&> done) override;
    void DownloadPhoto(const std::string& url, Callback<const CallResult&, const std::string&> done) override;

private:
    void SignIn(bool linkAccount, Callback<const CallResult&> done);
    void StoreUser(bool linkAccount);
};

} // namespace palq
