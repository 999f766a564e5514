#include <gmock/gmock.h>

#include "engine/input/Pointer.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/Label.hpp"
#include "playtest/TestApp.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::vector<std::string> TapNames() {
    std::vector<std::string> names;
    for (const TapTarget& target : Pointer::TapTargets()) {
        names.push_back(target.name);
    }
    return names;
}

TEST(StorageNotices, ADamagedSaveIsToldOnACardWhileTheGameStartsBehindItUntilThePlayerClosesIt) {
    const TempFolder folder;
    Files::Replace(folder.Path() / "palq.db", "no saved game");
    const auto told = [&] { return Contains(HasSubstr((folder.Path() / "palq-damaged-1.db").string())); };
    {
        TestApp app{{.dataDir = folder.Path()}};
        app.WaitUntilLoaded();
        app.Wait(1);
        EXPECT_THAT(ui::Label::VisibleTexts(), Contains(HasSubstr("Your saved game was damaged")));
        // The card alone takes the pointer until it is answered.
        EXPECT_THAT(TapNames(), testing::ElementsAre("StorageNoticeOk"));
    }
    // A run that ends before the player has closed the card leaves it to the next.
    TestApp app{{.dataDir = folder.Path()}};
    app.WaitUntilLoaded();
    app.Wait(1);
    EXPECT_THAT(ui::Label::VisibleTexts(), told());
    app.Tap("StorageNoticeOk");
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Not(Contains(HasSubstr("damaged"))));
    // The game behind it takes the pointer again.
    EXPECT_THAT(TapNames(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Not(Contains("StorageNoticeOk"))));

    app.Restart();
    app.WaitUntilLoaded();
    app.Wait(1);
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Not(told()));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "palq-damaged-2.db"));
}

} // namespace
} // namespace palq
