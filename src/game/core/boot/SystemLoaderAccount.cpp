/*
 * Handles the account side of loading: it checks the dependencies of the cloud services, signs the
 * player in and sees to it that the player has a document in the store. A user whom the service
 * still knows is taken at once, and otherwise an anonymous sign-in is started; both ways meet in
 * the same completion method. That method and the listener for state changes both write `user`, so
 * either may be the first to see a new user.
 */
#include "engine/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/core/boot/SystemLoader.hpp"
#include "game/core/boot/WarningPopup.hpp"
#include "game/platform/account/User.hpp"
#include "game/platform/account/UserIdentifier.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "services/Device.hpp"
#include "services/DocumentStore.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

// The confirm action of the dependency warning. The page is asked for before the quit, so that the
// request is made while the game still runs.
void InstallPlayGames() {
    Services::Device().OpenAddress("https://play.google.com/store/apps/details?id=com.google.android.play.games");
    Engine::Current().Quit();
}

// Called only after a read that succeeded and found no document, so that Set does not write over a
// known user's record. A failed write is logged and has no other effect.
void CreateUserDocument(const std::string& userId) {
    const User record{.DevicePseudoId = UserIdentifier::GetPseudoDeviceId()};
    Services::Documents().Set(User::kCollection, userId, record.ToFields(), [](const CallResult& result) {
        Log::Info("{}", result.Succeeded() ? "Insert succeed to user" : "Insert failed to users");
    });
}

} // namespace

void SystemLoader::CheckFirebaseDependency() {
    const auto onChecked = [this](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            checkFirebaseDependency = true;
            Log::Info("SystemLoader::CheckFirebaseDependency: Available status");
            return;
        }
        Log::Error("SystemLoader::CheckFirebaseDependency: Could not resolve all Firebase dependencies: {}", status);
        // The action is in place before the box appears, so the button never shows without it.
        WarningPopup->OnConfirm = &InstallPlayGames;
        WarningPopup->Show("This app requires the lastest version of the Google Play Games app.", "Install");
    };
    Services::Auth().CheckDependencies({this, onChecked});
}

void SystemLoader::LoadFirebaseAuth() {
    const MilliSeconds began = MilliSeconds::CurrentTime();
    CloudAuth& auth = Services::Auth();
    // Stored before the listener is added, so that a notice about this same user compares equal
    // and is ignored.
    user = auth.CurrentUser();
    auth.StateChanged.Add({this, &SystemLoader::AuthStateChanged});
    if (user) {
        Log::Info("SystemLoader::LoadFirebaseAuth: Current User : {}, email: {}", user->id, user->email);
        OnFirebaseAuthFetchCompleted(began);
        return;
    }

    Log::Info("SystemLoader::LoadFirebaseAuth: Current User : (null)");
    // `began` is captured by value, because this method may have returned long before the answer
    // comes.
    const auto onSignedIn = [this, began](const CallResult& result) {
        if (result.Succeeded()) {
            Log::Info("SystemLoader::LoadFirebaseAuth: SignInAnonymouslyAsync was completed.");
            OnFirebaseAuthFetchCompleted(began);
            return;
        }
        if (result.Cancelled()) {
            Log::Error("SystemLoader::LoadFirebaseAuth: SignInAnonymouslyAsync was canceled.");
        } else {
            Log::Error("SystemLoader::LoadFirebaseAuth: SignInAnonymouslyAsync encountered an error: {}", result.error);
        }
        OnFirebaseAuthFetchFailed(began);
    };
    auth.SignInAnonymously({this, onSignedIn});
}

// Reads the user again, since after an anonymous sign-in `user` may still be empty. value() throws
// if the service reports nobody, and the flag is then not set.
void SystemLoader::OnFirebaseAuthFetchCompleted(MilliSeconds began) {
    user = Services::Auth().CurrentUser();
    Log::Info("SystemLoader::OnFirebaseAuthFetchCompleted: User signed in successfully {} ({})",
              user.value().displayName, user.value().id);
    Log::Info("SystemLoader::OnFirebaseAuthFetchCompleted: Load Auth Completed: {}",
              MilliSeconds::CurrentTime().GetDiff(began).ToString());
    loadedFirebaseAuth = true;
}

// Sets the same flag as a success, so that whoever waits for it can go on without a user.
void SystemLoader::OnFirebaseAuthFetchFailed(MilliSeconds began) {
    Log::Info("SystemLoader::OnFirebaseAuthFetchFailed: Load Auth Failed: {}",
              MilliSeconds::CurrentTime().GetDiff(began).ToString());
    loadedFirebaseAuth = true;
}

void SystemLoader::AuthStateChanged() {
    Log::Info("SystemLoader::AuthStateChanged");
    const std::optional<CloudUser> current = Services::Auth().CurrentUser();
    // Equal when the completion method has already stored the new user, or when the notice brings
    // nothing new.
    if (current == user) {
        return;
    }
    if (current) {
        Log::Info("SystemLoader::AuthStateChanged: Signed in UserID: {}, DisplayName: {}, Email: {}, PhotoUrl: {}",
                  current->id, current->displayName, current->email, current->photoUrl);
    } else {
        // `current` is empty here and differs from `user`, so `user` must hold a value and may be
        // dereferenced.
        Log::Info("SystemLoader::AuthStateChanged: Signed out {}", user->id);
    }
    user = current;
}

void SystemLoader::LoadFirebaseFirestore() {
    Log::Info("SystemLoader::LoadFirebaseFirestore");
    const std::string userId = FirebaseManager::Instance().GetUserID();
    // Without an ID there is no document to look up.
    if (userId.empty()) {
        return;
    }
    const auto onRead = [userId](const CallResult& result, const DocumentSnapshot& document) {
        // A failed read is kept apart from a missing document: it says nothing about whether the
        // record exists, so nothing is created.
        if (!result.Succeeded()) {
            Log::Info("Failed. Doc: user id: {} ", userId);
        } else if (document.exists) {
            Log::Info("Doc: Id: {} ", document.id);
        } else {
            CreateUserDocument(userId);
        }
    };
    Services::Documents().Get(User::kCollection, userId, {this, onRead});
}

} // namespace palq
