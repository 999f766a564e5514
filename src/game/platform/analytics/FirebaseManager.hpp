#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/DateTime.hpp"
#include "game/platform/analytics/FirebaseEvents.hpp"

namespace palq {

struct CallResult;
struct PushMessage;

/// The one way to the analytics. It also times play sessions, and links the Play Games account to the cloud user.
class FirebaseManager : public Referable {
public:
    /// Told the outcome of the next ConnectGooglePlayGames, and then emptied.
    CallbackList<bool> OnConnectProvider;
    /// Set by the scene: the level that the end of a play session reports. Without it, that is 0.
    std::function<int()> SelectedLevel;

    static FirebaseManager& Instance();
    /// "AppStart" as "app_start"; "-" when nothing is left.
    static std::string ConvertToSnakeCase(std::string_view text);

    /// Never throws: a failure is logged.
    void Log(FirebaseEventName name, const std::vector<FirebaseEventParameter>& values = {});

    /// Empty while nobody is signed in.
    std::string GetUserID() const;
    std::string GetDisplayName() const;
    void SetUserId(const std::string& userId);
    void SetUserProperties(const std::string& userId, const std::map<FirebasePropertyName, std::string>& properties);

    void InitCloudMessaging();
    void DestroyEventHandler();

    void StartSessionTime();
    void EndSessionTime(const std::string& source);

    void ConnectGooglePlayGames(bool forceRefreshToken);

private:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    void OnServerCode(const std::string& code);
    void OnCredentialSignIn(const CallResult& result);
    void ReportConnection(bool connected);

    DateTime startSessionTime;
    bool isStartSessionCheck = false;
};

} // namespace palq
