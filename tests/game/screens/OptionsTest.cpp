#include "engine/desktop/Desktop.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/economy/FirebaseAuthConnector.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/screens/boxes/TimerView.hpp"
#include "game/screens/popups/OptionPopup.hpp"
#include "services/local/Switchboard.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class OptionsTest : public LobbyTest {
protected:
    void SetUp() override {
        StartAt(5);
        app.Tap("Options");
        app.Wait(2);
    }

    static OptionPopup& Options() { return *PopupViewModel::INSTANCE().Popup<OptionPopup>(PopupSlot::kOptions); }
};

TEST_F(OptionsTest, SoundSwitchesSurviveARestart) {
    app.Tap("Sound");
    app.Tap("Music");
    app.Restart();
    app.WaitUntilLoaded();
    EXPECT_FALSE(SoundSystemImpl::Instance().isSfx);
    EXPECT_FALSE(SoundSystemImpl::Instance().isMusic);
}

TEST_F(OptionsTest, OpeningConnectsTheAccountWhoseNameIsNoMarkup) {
    EXPECT_TRUE(Options().FirebaseAuthConnector->IsReady());
    EXPECT_TRUE(Options().GooglePlay->IsActive());
    EXPECT_NE(Options().DisplayName->Text, "Guest");
    EXPECT_FALSE(Options().DisplayName->Style.markup);
}

TEST_F(OptionsTest, ValuesCannotChangeTheSupportAddress) {
    Options().ApplicationSettings->Value().Version = "1 &admin=1#+";
    app.Tap("Support");
    EXPECT_THAT(Desktop::OpenedUrls().back(), EndsWith("Version: 1%20%26admin%3D1%23%2B"));

    Options().UseHelpDeskService = false;
    app.Tap("Support");
    EXPECT_THAT(Desktop::OpenedUrls().back(), HasSubstr("%0AVersion%3A1%20%26admin%3D1%23%2B%0A---"));
}

TEST_F(OptionsTest, AFailedPlayGamesLoginIsToldOnceAndEndsTheConnection) {
    Switchboard::Set(LocalService::GameServices, Outcome::Error);
    app.Restart();
    app.WaitUntilLoaded();
    app.Wait(3);
    ASSERT_FALSE(GpgManager::Instance->isLogined());
    SceneObject& object = SceneObject::Create("Connector");
    object.SetActive(false);
    auto& connector = object.Add<FirebaseAuthConnector>();
    connector.AllowAnonymous = false;
    connector.OSSettings = PerRun<SettingsAssets>().OS;
    SceneObject& connectUi = object.AddChild("ConnectUi");
    connector.ConnectUiObjects = {connectUi};
    object.SetActive(true);
    int failures = 0;
    connector.OnConnectFailed.Add({&connector, [&failures] { ++failures; }});
    const Ref<BoolVariable> showsFailures = MakeVariable<BoolVariable>("ShowFailures");
    showsFailures->SetValue(true);
    connector.Connect(showsFailures);
    app.Wait(2);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(PopupViewModel::INSTANCE().popup_stack, testing::Contains(PopupSlot::kNotice));
    EXPECT_THAT(app.State().Dump(), HasSubstr("Could not sign in to Play Games."));
    EXPECT_TRUE(connectUi.IsActive());

    // The sequence has ended, and a later login leaves what it shows alone.
    Switchboard::Set(LocalService::GameServices, Outcome::Success);
    GpgManager::Instance->LoginGPGS();
    app.Wait(2);
    EXPECT_TRUE(GpgManager::Instance->isLogined());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(connectUi.IsActive());
}

TEST(TimerViewTest, ShowsHoursWhenThereAreAnyOrWhenAsked) {
    TimerView timer;
    EXPECT_EQ(timer.ToString(59), "00:00:59");
    EXPECT_EQ(timer.ToString(360000), "100:00:00");
    timer.AlwaysKeepHourDigit = false;
    EXPECT_EQ(timer.ToString(3599), "59:59");
    EXPECT_EQ(timer.ToString(3600), "01:00:00");
}

} // namespace
} // namespace palq
