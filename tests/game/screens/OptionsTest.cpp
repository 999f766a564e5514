/*
 * Drives the lobby's options popup by taps and then reads labels, opened addresses and singletons
 * to see what each tap left behind. The fixture brings every one of its tests to level 5 with the
 * options open, and a restart inside a test shows what was stored. The sign-in test builds its own
 * connector against a simulated service whose outcome it switches. The timer test needs no running
 * game.
 */
#include "engine/desktop/Desktop.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/economy/FirebaseAuthConnector.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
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
        // The wait lets the popup finish opening, so a test can tap inside it at once.
        StartAt(5);
        app.Tap("Options");
        app.Wait(2);
    }

    // Looked up on each call, so no reference is kept across a restart. The popup has to exist,
    // because the result is dereferenced unchecked.
    static OptionPopup& Options() { return *PopupViewModel::INSTANCE().Popup<OptionPopup>(PopupSlot::kOptions); }
};

TEST_F(OptionsTest, SoundSwitchesSurviveARestart) {
    app.Tap("Sound");
    app.Tap("Music");
    // The singletons are read only after the restart, so the values must have come from storage
    // and not from the taps still in memory.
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
    // The value holds characters that would end or split a query: the ampersand must arrive as
    // %26, the equals sign as %3D, the hash as %23 and the plus as %2B.
    Options().ApplicationSettings->Value().Version = "1 &admin=1#+";
    app.Tap("Support");
    EXPECT_THAT(Desktop::OpenedUrls().back(), EndsWith("Version: 1%20%26admin%3D1%23%2B"));

    // The other route escapes the whole text, so the line breaks and the colon around the value
    // are encoded too, as %0A and %3A.
    Options().UseHelpDeskService = false;
    app.Tap("Support");
    EXPECT_THAT(Desktop::OpenedUrls().back(), HasSubstr("%0AVersion%3A1%20%26admin%3D1%23%2B%0A---"));
}

TEST_F(OptionsTest, AFailedPlayGamesLoginIsToldOnceAndEndsTheConnection) {
    // Set before the restart, so that the login made while loading already fails.
    Switchboard::Set(LocalService::GameServices, Outcome::Error);
    app.Restart();
    app.WaitUntilLoaded();
    app.Wait(3);
    ASSERT_FALSE(GpgManager::Instance->isLogined());
    SceneObject& object = SceneObject::Create("Connector");
    // Kept inactive until its fields are filled in, so that activation finds them complete.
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
    // With the variable set to true the failure also puts up a notice, besides calling the
    // listeners.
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

/// Whether the characters of `value` stand on the label in the order in which they are written, as one run.
bool ReadsInOrder(ui::Label& label, std::string_view value) {
    // The value is widened byte by byte, so it must be ASCII for one byte to match one character
    // of the mesh. An empty value is found at once and passes.
    const TextMesh& mesh = label.Mesh();
    const std::size_t first = mesh.characters.find(std::u32string(value.begin(), value.end()));
    if (first == std::u32string::npos) {
        return false;
    }
    // Starting at minus infinity lets the first character pass. After that no character's first
    // corner may lie left of the one before it, which is what a run reversed for right-to-left
    // text would show.
    float right = -std::numeric_limits<float>::infinity();
    for (std::size_t at = first; at < first + value.size(); ++at) {
        const TextVertex* corner = &mesh.vertices.at(at * TextMesh::kVerticesPerCharacter);
        if (corner[0].position.x < right) {
            return false;
        }
        right = std::max(right, corner[0].position.x);
    }
    return true;
}

TEST_F(OptionsTest, InArabicTheVersionAndTheIdReadAsTheyAreWritten) {
    app.Tap("Language");
    app.Tap("Ar");
    app.Tap("Close");
    app.Wait(1);
    Options().ApplicationSettings->Value().Version = "1.0.0";
    Options().ApplicationSettings->Value().BuildNumber = 1;
    // Fills the labels again, since version and build number were changed after the popup had been
    // set up.
    Options().Init();
    const std::string id = FirebaseManager::Instance().GetUserID();
    // An empty id would be found in any text and pass both checks below.
    ASSERT_FALSE(id.empty());
    for (const auto& [label, value] :
         {std::pair{Options().appVersion, std::string("1.0.0+1")}, std::pair{Options().userID, id}}) {
        SCOPED_TRACE(value);
        EXPECT_THAT(label->Text, HasSubstr(value));
        EXPECT_TRUE(ReadsInOrder(*label, value));
    }
}

TEST(TimerViewTest, ShowsHoursWhenThereAreAnyOrWhenAsked) {
    TimerView timer;
    EXPECT_EQ(timer.ToString(59), "00:00:59");
    // 360000 seconds are 100 hours, so the hour part may grow past two digits.
    EXPECT_EQ(timer.ToString(360000), "100:00:00");
    timer.AlwaysKeepHourDigit = false;
    // 3599 is 59 minutes and 59 seconds, so the hours are dropped; one second more brings them
    // back even with the switch off.
    EXPECT_EQ(timer.ToString(3599), "59:59");
    EXPECT_EQ(timer.ToString(3600), "01:00:00");
}

} // namespace
} // namespace palq
