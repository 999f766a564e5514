#pragma once

#include <string>
#include <vector>

#include "engine/core/Statics.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace palq::toolkit {

/// The front for logging in to the social network. The client behind it is the scene's to connect; without one every
/// attempt answers as logged out. A second one destroys its object.
class FBholder : public Component {
public:
    static inline Ref<FBholder> Instance;
    /// Each begins with whether the player is logged in.
    static inline Static<CallbackList<bool, const std::string&>> LoginEvent;
    static inline Static<CallbackList<bool, Sprite>> LoadPhotoEvent;
    static inline Static<CallbackList<bool, const std::string&, const std::string&>> LoadTextEvent;
    static inline Static<CallbackList<>> LogoutEvent;

    bool debug = true;
    /// Signs the player in, and answers with whether it did and the player's name.
    Callback<Callback<bool, const std::string&>> signIn;

    // What a client would ask for, and fill in.
    std::vector<std::string> permissions;
    int loginTryCount = 10;
    int getPlayerInfoTryCount = 10;
    std::string playerID;
    std::string playerFirstName;
    std::string playerLastName;
    Sprite playerPhoto;

    static bool IsLogined() { return Instance && Instance->logined; }
    static bool LastSessionLogined();
    static void SetLastSessionLogined(bool logined);

    void FBlogin();
    void FBlogOut(const Callback<>& callback = {});
    static void GetPlayerTextInfo(Callback<> callback);
    static void TryGetPlayerTextInfo(Callback<> callback) { GetPlayerTextInfo(std::move(callback)); }
    static void GetPlayerPhoto(Callback<> callback);
    static void TryGetPlayerPhoto(Callback<> callback) { GetPlayerPhoto(std::move(callback)); }
    static void LoadAllFBData();
    static void GetAppLink();

private:
    void OnCreate() override;
    void OnStart() override;
    void Initialize();
    void LoginAnswered(bool logined, const std::string& name);

    bool logined = false;
};

} // namespace palq::toolkit
