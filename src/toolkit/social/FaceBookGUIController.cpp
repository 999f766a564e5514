/*
 * Shows the login state of the FBholder and switches it with one button. A click only asks for the
 * change; the widgets follow when the FBholder raises its events, most of which lead to a fresh
 * reading of its state.
 */
#include "toolkit/social/FaceBookGUIController.hpp"

#include "toolkit/social/FBholder.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::toolkit {

void FaceBookGUIController::FaceBook_Click() {
    if (!FBholder::Instance) {
        return;
    }
    if (FBholder::IsLogined()) {
        FBholder::Instance->FBlogOut();
    } else {
        FBholder::Instance->FBlogin();
    }
}

void FaceBookGUIController::Refresh() {
    // True only while there is an Instance, so the name below can be read from it without another
    // check.
    const bool logined = FBholder::IsLogined();
    TextExtension::SetText(loginText, logined ? disConnectString : connectString);
    LoadTextEventHandler(logined, logined ? FBholder::Instance->playerFirstName : "", "");
    LoadPhotoEventHandler(false, {});
    if (FBholder::Instance) {
        ImageExtension::SetImageSprite(fbPhoto, FBholder::Instance->playerPhoto, false);
    }
}

void FaceBookGUIController::OnStart() {
    FBholder::LoginEvent->Add({this, &FaceBookGUIController::FacebooLoginHandler});
    FBholder::LogoutEvent->Add({this, &FaceBookGUIController::FacebooLogoutHandler});
    FBholder::LoadPhotoEvent->Add({this, &FaceBookGUIController::LoadPhotoEventHandler});
    FBholder::LoadTextEvent->Add({this, &FaceBookGUIController::LoadTextEventHandler});
    // A login may have happened before this component subscribed, so the present state is read
    // once.
    Refresh();
}

void FaceBookGUIController::LoadPhotoEventHandler(bool /*isLogined*/, Sprite photo) {
    if (avatarGroup) {
        avatarGroup->SetActive(false);
    }
    // An empty photo leaves the picture as it is, which lets Refresh call this without one.
    if (photo) {
        ImageExtension::SetImageSprite(fbPhoto, photo, false);
    }
}

void FaceBookGUIController::LoadTextEventHandler(bool isLogined, const std::string& firstName,
                                                 const std::string& /*lastName*/) {
    if (FBholder::Instance) {
        TextExtension::SetText(fbName, isLogined ? firstName : "");
    }
}

} // namespace palq::toolkit
