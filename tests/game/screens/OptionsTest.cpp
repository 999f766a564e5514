#include "engine/desktop/Desktop.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/economy/FirebaseAuthConnector.hpp"
#include "game/screens/boxes/TimerView.hpp"
#include "game/screens/popups/OptionPopup.hpp"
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
