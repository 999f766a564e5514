/*
 * Listens for social logins from OnStart to OnDestroy and has the SlotPlayer add its login coins
 * after a successful one; a failed login or an absent player changes nothing.
 */
#include "slot/features/FbEvents.hpp"

#include "slot/player/SlotPlayer.hpp"
#include "toolkit/social/FBholder.hpp"

namespace palq::slot {

void FbEvents::OnStart() {
    toolkit::FBholder::LoginEvent->Add({this, &FbEvents::LoginHandler});
}

void FbEvents::OnDestroy() {
    toolkit::FBholder::LoginEvent->Remove({this, &FbEvents::LoginHandler});
}

void FbEvents::LoginHandler(bool logined, const std::string&) const {
    if (logined && SlotPlayer::Instance) {
        SlotPlayer::Instance->AddFbCoins();
    }
}

} // namespace palq::slot
