#pragma once

#include <string>

#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/KeyValueVariables.hpp"

namespace palq {

class GameSettings;

/// The message box of one key of the MessageViewModel. It needs the text table when it is created.
class MessageView : public Component {
public:
    std::string Id;
    Ref<BoolKeyValueVariable> Visibility;
    Ref<StringKeyValueVariable> TitleText;
    Ref<StringKeyValueVariable> MessageText;
    Ref<StringKeyValueVariable> ImageName;
    Ref<StringKeyValueVariable> CountText;
    Ref<StringKeyValueVariable> Date;
    Ref<BoolKeyValueVariable> ActiveBonusAdButton;
    Ref<palq::GameSettings> GameSettings;
    Ref<FloatVariable> BannerWidth;
    Ref<FloatVariable> BannerHeight;

    Ref<SceneObject> Root;
    Ref<ui::Label> MessageLabel;
    Ref<ui::Grid> ButtonGrid;
    // These may be left out.
    Ref<ui::Label> TitleLabel;
    Ref<ui::Label> CountLabel;
    Ref<ui::Label> DateLabel;
    Ref<ui::Image> ImageSprite;
    Ref<SceneObject> BonusAdButton;

private:
    void OnCreate() override;
    template <class Family, class Response>
    void Follow(const Ref<Family>& family, Response response);
    void FollowOptionalText(const Ref<StringKeyValueVariable>& texts, Ref<ui::Label> label);
    void Show(bool visible) const;
};

} // namespace palq
