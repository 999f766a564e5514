/*
 * Keeps the player's login state and tells listeners of its changes through static events. FBlogin
 * hands the work to signIn, whose answer comes back to LoginAnswered; FBlogOut undoes the login by
 * itself. Both also save the outcome, so that LastSessionLogined can tell it in a later session.
 */
#include "toolkit/social/FBholder.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/tween/TweenSeq.hpp"
#include "toolkit/util/PrefsExtension.hpp"

namespace palq::toolkit {
namespace {

constexpr const char* kLastLoginKey = "_fblastlogined_";

void LogHint() {
    Log::Debug("ADD ADDFB sripting symbol in project settings and load SDK");
}

} // namespace

bool FBholder::LastSessionLogined() {
    // The first question stores false, so the key exists from then on.
    if (!Preferences::HasKey(kLastLoginKey)) {
        SetLastSessionLogined(false);
    }
    return PrefsExtension::GetBool(kLastLoginKey, false);
}

void FBholder::SetLastSessionLogined(bool logined) {
    PrefsExtension::SetBool(kLastLoginKey, logined);
}

void FBholder::FBlogin() {
    if (debug) {
        Log::Debug("Try facebook login");
    }
    if (!signIn) {
        LogHint();
        (*LoginEvent)(false, "no facebook ");
        return;
    }
    signIn({this, &FBholder::LoginAnswered});
}

void FBholder::LoginAnswered(bool answer, const std::string& name) {
    // The state is set before the events go out, because listeners such as FaceBookGUIController
    // read it back from the Instance instead of using the arguments.
    logined = answer;
    playerFirstName = answer ? name : "";
    SetLastSessionLogined(answer);
    (*LoginEvent)(answer, answer ? "" : "login failed");
    if (answer) {
        (*LoadTextEvent)(true, playerFirstName, playerLastName);
    }
}

void FBholder::FBlogOut(const Callback<>& callback) {
    if (debug) {
        Log::Debug("IsLogined: {}", BoolText(IsLogined()));
    }
    logined = false;
    playerFirstName.clear();
    SetLastSessionLogined(false);
    (*LogoutEvent)();
    callback();
}

// Loads nothing, but still calls back, so that whoever waits for it, such as the sequence in
// LoadAllFBData, is answered.
void FBholder::GetPlayerTextInfo(Callback<> callback) {
    LogHint();
    callback();
}

void FBholder::GetPlayerPhoto(Callback<> callback) {
    LogHint();
    callback();
}

void FBholder::LoadAllFBData() {
    TweenSeq loading;
    loading.Add(&GetPlayerTextInfo);
    loading.Add(&GetPlayerPhoto);
    loading.Start();
}

void FBholder::GetAppLink() {
    LogHint();
}

void FBholder::OnCreate() {
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
    Initialize();
}

void FBholder::OnStart() {
    LogHint();
}

void FBholder::Initialize() {
    if (debug) {
        Log::Debug("FB Initialize");
    }
}

} // namespace palq::toolkit
