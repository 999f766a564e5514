/*
 * Declares the settings popup: references filled by the scene, handlers for its buttons, and
 * private steps that redraw one part each. Init and OnUncovered share one path, so the popup looks
 * the same whether freshly opened or uncovered.
 */
#pragma once

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

// Forward declarations suffice because the class holds these types only through Ref, pointers or
// references. Members that bear the name of their type write it as palq::, since the member hides
// the type inside the class.
class ApplicationSettings;
class BoolEvent;
class BoolVariable;
class CustomerSettings;
class DevelopmentSetting;
class FirebaseAuthConnector;
class OSSettings;
class TextLocalization;
struct CallResult;

/// The player's settings and account: sound, language, help, support, the legal texts and the cloud save.
class OptionPopup : public BasePopup {
public:
    // Set by the scene.
    CallbackList<> ActivateDevelopMode;
    // This event and the next are raised with the new state, true for on, after the icons are
    // redrawn.
    Ref<BoolEvent> OnToggleMusic;
    Ref<BoolEvent> OnToggleSFX;
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<DevelopmentSetting> Development;
    Ref<CustomerSettings> Customer;
    Ref<palq::OSSettings> OSSettings;
    Ref<palq::FirebaseAuthConnector> FirebaseAuthConnector;
    // Passed to the connector with each connection attempt.
    Ref<BoolVariable> DisplayFailMessageFalse;
    /// Without it, support is asked by mail.
    bool UseHelpDeskService = true;

    Ref<ui::Label> userID;
    Ref<ui::Label> appVersion;
    Ref<ui::Label> title;
    Ref<ui::Label> howtoplay;
    Ref<ui::Label> support;
    Ref<ui::Label> PrivacyPolicyLabel;
    Ref<ui::Label> TermsofServiceLabel;
    Ref<ui::Label> lb_InputField;
    Ref<ui::Label> language_label;
    Ref<TextLocalization> SaveText;
    Ref<TextLocalization> LoadText;
    Ref<TextLocalization> GetText;

    // Despite their names, these two images show the on state as well; the four sprite names below
    // supply the pictures.
    Ref<ui::Image> effect_off;
    Ref<ui::Image> bgsound_off;
    std::string SoundOnSpriteName;
    std::string SoundOffSpriteName;
    std::string BGMOnSpriteName;
    std::string BGMOffSpriteName;

    Ref<ui::Label> DisplayName;
    Ref<ui::Image> ProfileImage;
    Ref<SceneObject> GooglePlay;
    Ref<SceneObject> GameCenter;

    void Init() override;
    // Called by PopupViewModel when the popup above this one is popped.
    void OnUncovered() override { Init(); }
    void BackButtonClick() override;
    void UpdateAccountInformation();
    void ShowTexts() const;

    void EffectSoundSetting();
    void BGSoundSetting();
    void Support() const;
    void OpenTermsOfService() const;
    void OpenPrivacyPolicy() const;
    void OpenReview() const;
    void LanguageClick() const;
    void displayhowtoplay() const;
    /// These two ask first.
    void Save() const;
    void Load() const;
    /// From the eleventh tap of one showing on, each activates the developer mode.
    void IncreaseDevelopmentActivationCount();

private:
    void ShowSwitches() const;
    void ShowUserId() const;
    void ShowVersion() const;
    void ConnectAccount();
    void OnPhotoDownloaded(const CallResult& result, const std::string& sprite);
    void OpenStorePage() const;
    void OpenSavedGame(bool save) const;
    bool IsAndroid() const;

    // Taps since the last Init.
    int developmentActivationCount = 0;
    // Outlives Init, so a photo is loaded at most once successfully before downloads stop.
    bool loadedProfileImage = false;
};

} // namespace palq
