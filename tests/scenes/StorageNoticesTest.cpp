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

TEST(StorageNotices, ADamagedSaveIsToldOnACardWhileTheGameStartsBehindIt) {
    const TempFolder folder;
    Files::Replace(folder.Path() / "palq.db", "no saved game");
    TestApp app{{.dataDir = folder.Path()}};
    app.WaitUntilLoaded();
    app.Wait(1);
    EXPECT_THAT(ui::Label::VisibleTexts(), Contains(HasSubstr("Your saved game was damaged")));
    // The card alone takes the pointer until it is answered.
    EXPECT_THAT(TapNames(), testing::ElementsAre("StorageNoticeOk"));
    app.Tap("StorageNoticeOk");
    EXPECT_THAT(ui::Label::VisibleTexts(), testing::Not(Contains(HasSubstr("damaged"))));
    EXPECT_THAT(TapNames(), Contains("Play"));
}

} // namespace
} // namespace palq
