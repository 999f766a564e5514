/*
 * Fills the settings popup and carries out its buttons. Init draws the switches, the id, the
 * version and the texts from current state; on Android it then starts the account connection,
 * whose outcome redraws the account part later. A sound button flips its switch, redraws both
 * icons and raises an event with the new state. The other buttons hand an address to the device or
 * open another slot through PopupViewModel. Save and Load pass through a notice first, and
 * OpenSavedGame runs only as that notice's action.
 */
#include "game/screens/popups/OptionPopup.hpp"

#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/text/Text.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/CustomerSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/economy/FirebaseAuthConnector.hpp"
#include "game/platform/account/GameCenterManager.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/account/UserIdentifier.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "game/screens/popups/ReviewPopup.hpp"
#include "game/screens/popups/SoundSwitches.hpp"
#include "game/screens/text/StyleSelector.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "messaging/Events.hpp"
#include "services/CloudAuth.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

// Indices for LocalizedText; they must match the text table.
constexpr int kTextTitle = 19;
constexpr int kTextHowToPlay = 21;
constexpr int kTextSupport = 22;
constexpr int kTextCloud = 181;
constexpr int kTextLanguage = 184;
constexpr int kTextAskSave = 191;
constexpr int kTextAskLoad = 194;
constexpr int kTextPrivacy = 216;
constexpr int kTextTerms = 217;
constexpr int kTextVersion = 200001;
constexpr int kTextUserId = 200002;
constexpr int kTextDeviceId = 200010;

// Keeps letters, digits and "-._~" and writes each other byte as a percent sign with two uppercase
// hex digits: "a b" becomes "a%20b", and a line break becomes "%0A". It works on bytes, so a
// letter of two UTF-8 bytes gives two such groups.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string encoded;
    for (const char letter : text) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || kUnreserved.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

// Fills the notice before opening its slot, so the question and its action are in place when the
// popup appears. The action is moved into the popup and runs only if the player presses its
// button.
void AskInNotice(int textIndex, Callback<> action) {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    popups.Popup<NoticePopup>(PopupSlot::kNotice)->notice_setting(LocalizedText(textIndex), std::move(action));
    popups.Open(PopupSlot::kNotice);
}

} // namespace

// Also runs through OnUncovered, so each step must bear repeating. The tap count starts again from
// zero each time, while loadedProfileImage is kept and spares a second download of the photo.
void OptionPopup::Init() {
    developmentActivationCount = 0;
    ShowSwitches();
    ShowUserId();
    ShowVersion();
    ShowTexts();
    if (IsAndroid()) {
        ConnectAccount();
    }
}

// Only starts the closing animation. The stack is popped later, when the clip's last event reaches
// the controller.
void OptionPopup::BackButtonClick() {
    Object().Get<ParentPopupController>()->MoveToBottom();
}

// The icons show the present state, not what a tap would do. Both are redrawn from the sound
// system, so callers change the sound first.
void OptionPopup::ShowSwitches() const {
    const SoundSystemImpl& sound = SoundSystemImpl::Instance();
    effect_off->SetSpriteName(sound.isSfx ? SoundOnSpriteName : SoundOffSpriteName);
    bgsound_off->SetSpriteName(sound.isMusic ? BGMOnSpriteName : BGMOffSpriteName);
}

// Without a cloud user id, the pseudo device id is shown instead. Label and value are chosen by
// the same test and must stay in step, or one id would appear under the other's name.
void OptionPopup::ShowUserId() const {
    const std::string id = FirebaseManager::Instance().GetUserID();
    userID->Text = fmt::format("{0} :  {1}", LocalizedText(id.empty() ? kTextDeviceId : kTextUserId),
                               LeftToRight(id.empty() ? UserIdentifier::GetPseudoDeviceId() : id));
}

// Version 1.2.0 with build 45 reads "1.2.0+45". In a development mode other than Disable, another
// plus sign and the mode's name follow.
void OptionPopup::ShowVersion() const {
    const ApplicationSettingsData& application = ApplicationSettings->Value();
    std::string suffix = fmt::format("+{0}", application.BuildNumber);
    if (const DevelopmentMode mode = Development->Value().DevelopmentMode; mode != DevelopmentMode::Disable) {
        suffix += fmt::format("+{0}", ToString(mode));
    }
    appVersion->Text =
        fmt::format("{0} :  {1}", LocalizedText(kTextVersion), LeftToRight(application.Version + suffix));
}

// Reads every text anew, which is how a change made in the language popup reaches these labels
// once this popup is uncovered.
void OptionPopup::ShowTexts() const {
    for (const auto& selector : Object().GetAllInChildren<StyleSelector>()) {
        selector->FontSetting();
    }
    title->Text = LocalizedText(kTextTitle);
    howtoplay->Text = LocalizedText(kTextHowToPlay);
    support->Text = LocalizedText(kTextSupport);
    language_label->Text = LocalizedText(kTextLanguage);
    lb_InputField->Text = LocalizedText(kTextCloud);
    PrivacyPolicyLabel->Text = LocalizedText(kTextPrivacy);
    TermsofServiceLabel->Text = LocalizedText(kTextTerms);
    for (const auto& text : Object().GetAllInChildren<TextLocalization>()) {
        text->Reset();
    }
    // Reset through their own references, so they are refreshed whether or not the search through
    // the children returns them.
    for (const auto& text : {SaveText, LoadText, GetText}) {
        text->Reset();
    }
}

// Shows what is known about the account at once, then connects if the connector isn't ready.
// Either outcome brings the flow back to UpdateAccountInformation.
void OptionPopup::ConnectAccount() {
    Log::Info("OptionPopup::Init:: GPGS Logined: {}", BoolText(GpgManager::Instance->isLogined()));
    if (const auto user = Services::Auth().CurrentUser()) {
        Log::Info("OptionPopup::Init:: Current User Anonymous: {}", BoolText(user->isAnonymous));
    } else {
        Log::Info("OptionPopup::Init:: Current User null");
    }
    UpdateAccountInformation();
    if (FirebaseAuthConnector->IsReady()) {
        return;
    }
    const Callback<> update{this, &OptionPopup::UpdateAccountInformation};
    for (CallbackList<>* outcome :
         {&FirebaseAuthConnector->OnConnectSucceed, &FirebaseAuthConnector->OnConnectFailed}) {
        // Init can run many times. Without this check, each run before the connection is ready
        // would add another call for the same outcome.
        if (!outcome->Contains(update)) {
            outcome->Add(update);
        }
    }
    FirebaseAuthConnector->Connect(DisplayFailMessageFalse);
}

// Serves both as a direct call and as the listener for success and failure, so it assumes neither
// a user nor a connection. No user shows "-", and a user without a name shows "Guest".
void OptionPopup::UpdateAccountInformation() {
    // Whoever owns the account chose its name.
    DisplayName->Style.markup = false;
    if (const auto user = Services::Auth().CurrentUser()) {
        Log::Debug("OptionPopup::UpdateProfile: displayName: {}", user->displayName);
        Log::Debug("OptionPopup::UpdateProfile: PhotoUrl: {}", user->photoUrl);
        DisplayName->Text = user->displayName.empty() ? "Guest" : user->displayName;
        // The flag is set only by a successful download, so after a failure the next update tries
        // again.
        if (!loadedProfileImage && !user->photoUrl.empty()) {
            Services::Auth().DownloadPhoto(user->photoUrl, {this, &OptionPopup::OnPhotoDownloaded});
        }
        // Drawn again because the user id may have arrived after Init showed the device id.
        ShowUserId();
    } else {
        DisplayName->Text = "-";
    }
    // A signed-in user alone isn't enough for a badge: the connector must be ready too. At most
    // one badge shows, and on other platforms both stay hidden.
    const bool connected = FirebaseAuthConnector->IsReady();
    GooglePlay->SetActive(connected && Services::Device().Platform() == RunningPlatform::Android);
    GameCenter->SetActive(connected && Services::Device().Platform() == RunningPlatform::IPhonePlayer);
}

void OptionPopup::OnPhotoDownloaded(const CallResult& result, const std::string& sprite) {
    if (result.Succeeded()) {
        ProfileImage->SetSpriteName(sprite);
        loadedProfileImage = true;
    } else {
        Log::Warning("{}", result.error);
    }
}

void OptionPopup::EffectSoundSetting() {
    // Flipped before ShowSwitches, which would otherwise draw the old state.
    const bool on = SwitchEffects();
    ShowSwitches();
    OnToggleSFX->Raise(on);
}

void OptionPopup::BGSoundSetting() {
    const bool on = SwitchMusic();
    ShowSwitches();
    OnToggleMusic->Raise(on);
}

// Builds a support request with the player's details, either as a help desk address or as a mail
// draft. The two routes encode differently, so a new detail has to be added to each in its own
// way.
void OptionPopup::Support() const {
    Device& device = Services::Device();
    const ApplicationSettingsData& application = ApplicationSettings->Value();
    const std::string cloudId = FirebaseManager::Instance().GetUserID();
    const std::string id = cloudId.empty() ? "(none)" : cloudId;

    if (UseHelpDeskService) {
        // The "%0A" parts are line breaks already encoded, so only the values are encoded here.
        // Encoding the finished text would turn them into "%250A".
        const std::string information = fmt::format(
            "User ID: {0} %0ADevice ID: {1} (Pseudo) %0ADevice Model: {2} %0ADevice OS: {3} %0AVersion: {4}",
            PercentEncoded(id), PercentEncoded(UserIdentifier::GetPseudoDeviceId()), PercentEncoded(device.Model()),
            PercentEncoded(device.OperatingSystem()), PercentEncoded(application.Version));
        device.OpenAddress(ReplaceAll(Customer->HelpDeskUrl, "device_information", information));
        return;
    }
    // Written as plain text with real line breaks, because the whole body is encoded below.
    const std::string body =
        fmt::format("User ID:{}\nDevice Model:{}\nDevice OS:{}\nVersion:{}\n-------------------------------------\n",
                    id, device.Model(), device.OperatingSystem(), application.Version);
    // Calling front() on an empty list is undefined, hence the fallback to the application's name.
    const std::string& product =
        application.Identifiers.empty() ? application.Name : application.Identifiers.front().ProductName;
    device.OpenAddress(fmt::format("mailto:{}?subject={}&body={}", Customer->HelpEmailAddress, PercentEncoded(product),
                                   PercentEncoded(body)));
}

void OptionPopup::OpenTermsOfService() const {
    Services::Device().OpenAddress(Customer->TermsOfServiceUrl);
}

void OptionPopup::OpenPrivacyPolicy() const {
    Services::Device().OpenAddress(Customer->PrivacyPolicyUrl);
}

void OptionPopup::OpenReview() const {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    // Set on every opening, since ReviewPopup empties the callback when it uses it.
    popups.Popup<ReviewPopup>(PopupSlot::kReview)->OnHappy = {this, &OptionPopup::OpenStorePage};
    popups.Open(PopupSlot::kReview);
}

void OptionPopup::OpenStorePage() const {
    // An empty address means there is no store page for this platform, and the tap then does
    // nothing.
    if (const std::string url = Customer->GetApplicationUrl(OSSettings->Value().RuntimePlatform); !url.empty()) {
        Services::Device().OpenAddress(url);
    }
}

void OptionPopup::LanguageClick() const {
    PopupViewModel::INSTANCE().Open(PopupSlot::kLanguage);
}

void OptionPopup::displayhowtoplay() const {
    PopupViewModel::INSTANCE().Open(PopupSlot::kHelp);
}

void OptionPopup::Save() const {
    AskInNotice(kTextAskSave, {this, [this] { OpenSavedGame(true); }});
}

void OptionPopup::Load() const {
    AskInNotice(kTextAskLoad, {this, [this] { OpenSavedGame(false); }});
}

// Goes to the saved game service of the running platform; on any other platform it does nothing.
void OptionPopup::OpenSavedGame(bool save) const {
    if (IsAndroid()) {
        using Type = GpgManager::SaveGameType;
        // The save is named after the application without its spaces, "My Game" giving "MyGame".
        // Changing the name or this rule would make the game ask for a different save.
        const std::string name = ReplaceAll(ApplicationSettings->Value().Name, " ", "");
        GpgManager::Instance->ManuallyOpenSavedGame(name, save ? Type::Save : Type::Load, true);
    } else if (Services::Device().Platform() == RunningPlatform::IPhonePlayer) {
        using Type = GameCenterManager::SaveGameType;
        GameCenterManager::Instance->OpenSavedGame(save ? Type::Save : Type::Load);
    }
}

void OptionPopup::IncreaseDevelopmentActivationCount() {
    constexpr int kIgnoredTaps = 10;
    Log::Debug("OptionPopup::IncreaseDevelopmentActivationCount: {}", developmentActivationCount);
    // Counts before comparing: the tenth tap gives 10 and is ignored, the eleventh gives 11 and
    // passes. The log above shows the count before the tap.
    if (++developmentActivationCount > kIgnoredTaps) {
        ActivateDevelopMode();
    }
}

bool OptionPopup::IsAndroid() const {
    return OSSettings->Value().RuntimePlatform == TargetPlatform::Android;
}

} // namespace palq
