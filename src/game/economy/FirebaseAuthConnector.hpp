#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

class BoolVariable;
class OSSettings;
struct CallResult;

/// Connects the player's account: a cloud user, the Play Games login and, unless an anonymous user will do, the cloud
/// sign-in with that login.
class FirebaseAuthConnector : public Component {
public:
    // Set by the scene.
    bool AllowAnonymous = true;
    Ref<palq::OSSettings> OSSettings;
    std::vector<Ref<SceneObject>> DisplayAndroidObjects;
    std::vector<Ref<SceneObject>> DisplayIosObjects;
    /// Shown while the account is not connected.
    std::vector<Ref<SceneObject>> ConnectUiObjects;

    /// Told when the last step succeeds, and then emptied; not told when that step has nothing to do.
    CallbackList<> OnConnectSucceed;
    /// Told of the first failure, and then emptied. While it is empty, a failure leaves the sequence waiting.
    CallbackList<> OnConnectFailed;

    bool IsReady() const;
    /// The variable says whether a failure opens a notice.
    void Connect(Ref<BoolVariable> activeFailMessage);

    // The three steps, and what each waits for.
    void SignInAnonymous();
    void SignInConnectMethod();
    void ConnectSignInMethod();
    static bool IsSignIn();
    static bool IsSignInConnectMethod();
    bool IsConnectSignInMethod() const;

private:
    void OnCreate() override;
    void OnEnable() override { ShowConnectUi(); }

    Routine ProcessConnect();
    void OnAnonymousSignIn(const CallResult& result);
    void OnPlayGamesLogin(bool success);
    void OnProviderSignIn(bool success);
    void Fail(int textIndex);
    void ShowConnectUi() const;
    bool IsAndroid() const;

    Ref<BoolVariable> displayFailMessage;
    RoutineHandle connectRoutine;
};

} // namespace palq
