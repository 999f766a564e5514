#pragma once

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace palq::toolkit {

/// The social network's login button and the player's picture. Each widget may be left out.
class FaceBookGUIController : public Component {
public:
    Ref<ui::Label> loginText;
    std::string connectString;
    std::string disConnectString;
    Ref<ui::Image> fbPhoto;
    Ref<ui::Label> fbName;
    Ref<SceneObject> avatarGroup;
    Sprite defaultPlayerImage;

    void FaceBook_Click();
    void Refresh();

private:
    void OnStart() override;
    void FacebooLoginHandler() { Refresh(); }
    void FacebooLogoutHandler() { Refresh(); }
    void LoadPhotoEventHandler(bool isLogined, Sprite photo);
    void LoadTextEventHandler(bool isLogined, const std::string& firstName, const std::string& lastName);
};

} // namespace palq::toolkit
