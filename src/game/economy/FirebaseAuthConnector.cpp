/*
 * Brings the player's account to the connected state in up to three steps: an anonymous cloud
 * user, the Play Games login, and the cloud sign-in with that login. One routine starts each step
 * if its condition does not hold yet, then waits for the condition. The callbacks of the steps
 * mainly deal with failure, which can end the routine, tell the listeners and open a notice.
 */
#include "game/economy/FirebaseAuthConnector.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "messaging/Variables.hpp"
#include "services/CloudAuth.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

constexpr int kTextPlayGamesFailed = 200005;
constexpr int kTextProviderFailed = 200009;
constexpr int kTextAnonymousFailed = 200011;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(active);
    }
}

} // namespace

void FirebaseAuthConnector::OnCreate() {
    // On any other platform both groups of objects stay as the scene has set them.
    if (IsAndroid() || OSSettings->Value().RuntimePlatform == TargetPlatform::Ios) {
        SetAllActive(DisplayAndroidObjects, IsAndroid());
        SetAllActive(DisplayIosObjects, !IsAndroid());
    }
}

bool FirebaseAuthConnector::IsReady() const {
    const auto user = Services::Auth().CurrentUser();
    Log::Debug("FirebaseAuthConnector::isConnected: IsAnonymous: {0}, GPGS is Logined: {1}",
               user ? BoolText(user->isAnonymous) : "", BoolText(IsSignInConnectMethod()));
    // With AllowAnonymous any cloud user is enough; without it, the user must not be anonymous and
    // the Play Games login must stand as well.
    return IsConnectSignInMethod() && (AllowAnonymous || IsSignInConnectMethod());
}

bool FirebaseAuthConnector::IsSignIn() {
    return Services::Auth().CurrentUser().has_value();
}

bool FirebaseAuthConnector::IsSignInConnectMethod() {
    return GpgManager::Instance->isLogined();
}

bool FirebaseAuthConnector::IsConnectSignInMethod() const {
    const auto user = Services::Auth().CurrentUser();
    return user && (AllowAnonymous || !user->isAnonymous);
}

void FirebaseAuthConnector::Connect(Ref<BoolVariable> activeFailMessage) {
    // Stored before the routine starts, since Fail reads it when one of the steps goes wrong.
    displayFailMessage = activeFailMessage;
    connectRoutine = StartRoutine(ProcessConnect());
}

Routine FirebaseAuthConnector::ProcessConnect() {
    if (!IsSignIn()) {
        SignInAnonymous();
    }
    // The waits look at the account's state and not at a callback's result, so a sign-in that
    // comes about in another way lets the sequence go on too.
    co_await Until(&IsSignIn);
    if (!IsSignInConnectMethod()) {
        SignInConnectMethod();
    }
    // The Play Games login is awaited even where an anonymous user will do; AllowAnonymous spares
    // only the step after it.
    co_await Until(&IsSignInConnectMethod);
    if (!IsConnectSignInMethod()) {
        ConnectSignInMethod();
    }
    co_await Until([this] { return IsConnectSignInMethod(); });
    ShowConnectUi();
    Log::Info("FirebaseAuthConnector::ProcessConnect:: Connect Completed");
}

void FirebaseAuthConnector::SignInAnonymous() {
    Log::Info("FirebaseAuthConnector::SignInAnonymous");
    if (!IsSignIn()) {
        Services::Auth().SignInAnonymously({this, &FirebaseAuthConnector::OnAnonymousSignIn});
    }
}

void FirebaseAuthConnector::OnAnonymousSignIn(const CallResult& result) {
    if (result.Succeeded()) {
        Log::Info("FirebaseAuthConnector::SignIn: SignInAnonymouslyAsync was completed.");
        return;
    }
    // A cancelled sign-in counts as a failure like any other, and only the log tells the two
    // apart.
    Fail(kTextAnonymousFailed);
    if (result.Cancelled()) {
        Log::Error("FirebaseAuthConnector::SignIn: SignInAnonymouslyAsync was canceled.");
    } else {
        Log::Error("FirebaseAuthConnector::SignIn: SignInAnonymouslyAsync encountered an error: {}", result.error);
    }
}

void FirebaseAuthConnector::SignInConnectMethod() {
    Log::Info("FirebaseAuthConnector::SignInConnectMethod");
    if (IsAndroid()) {
        GpgManager::Instance->OnLoginEvent.Add({this, &FirebaseAuthConnector::OnPlayGamesLogin});
        GpgManager::Instance->LoginGPGS();
    }
}

void FirebaseAuthConnector::OnPlayGamesLogin(bool success) {
    // Success needs no handling here, because the routine sees it through IsSignInConnectMethod.
    if (!success) {
        Fail(kTextPlayGamesFailed);
    }
}

void FirebaseAuthConnector::ConnectSignInMethod() {
    Log::Info("FirebaseAuthConnector::ConnectSignInMethod");
    if (IsAndroid()) {
        FirebaseManager::Instance().OnConnectProvider.Add({this, &FirebaseAuthConnector::OnProviderSignIn});
        FirebaseManager::Instance().ConnectGooglePlayGames(false);
    }
}

void FirebaseAuthConnector::OnProviderSignIn(bool success) {
    if (success) {
        // The list is emptied before its callbacks run, so a listener can register for another
        // attempt from within its own call without being wiped out afterwards.
        std::exchange(OnConnectSucceed, {})();
    } else {
        Fail(kTextProviderFailed);
    }
}

void FirebaseAuthConnector::Fail(int textIndex) {
    if (!OnConnectFailed.IsEmpty()) {
        // Stopped before the listeners are told: if one of them calls Connect again at once, the
        // new routine must not be the one that is stopped.
        connectRoutine.Stop();
        std::exchange(OnConnectFailed, {})();
    }
    // The variable is null when a step was called directly and Connect never was; such a failure
    // opens no notice.
    if (displayFailMessage && displayFailMessage->Value()) {
        ShowNotice(textIndex);
    }
}

void FirebaseAuthConnector::ShowConnectUi() const {
    SetAllActive(ConnectUiObjects, !IsReady());
}

bool FirebaseAuthConnector::IsAndroid() const {
    return OSSettings->Value().RuntimePlatform == TargetPlatform::Android;
}

} // namespace palq
