/*
 * Opens the packages popup once per language with one package already bought, and compares the
 * visible label texts of two cards.
 */
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/PackageProductPopup.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

using Packages = LobbyTest;

TEST_F(Packages, ASoldOutCardStillSaysThatItsPackageWasLimited) {
    StartAt(30);
    Player().PackageItemBoughtSpecial2 = true;
    const auto& popup = *PopupViewModel::INSTANCE().Popup<PackageProductPopup>(PopupSlot::kPackages);
    for (const auto& [language, limited, soldOut] :
         {std::tuple(Language::En, "Limited", "Sold out"), {Language::De, "Limitiert", "Ausverkauft"}}) {
        SCOPED_TRACE(ToString(language));
        TableDatabaseSystem::Instance().SetLanguage(language);
        app.Tap("Packages");
        app.WaitUntil("the packages", [&popup] { return IsPopupAtRest(popup.Object()); });
        // Reads hidden and empty labels out of the result, because a card may hold a sold-out
        // label without showing it.
        const auto textsOf = [&popup](int card) {
            std::vector<std::string> texts;
            for (const Ref<ui::Label>& label :
                 popup.m_Grid->Object().Children().at(card)->GetAllInChildren<ui::Label>()) {
                if (label->IsVisible() && !label->Text.empty()) {
                    texts.push_back(label->Text);
                }
            }
            return texts;
        };
        // Card 1 is the package marked as bought before the popup opened. Card 0 is the
        // counterpart that proves the sold-out text belongs to the bought card and not to the
        // whole grid.
        EXPECT_THAT(textsOf(1), testing::IsSupersetOf({limited, soldOut}));
        EXPECT_THAT(textsOf(0), testing::AllOf(testing::Contains(limited), testing::Not(testing::Contains(soldOut))));
        app.Tap("Close");
        // The popup has to be gone before the next language is set, as the loop opens it afresh.
        app.WaitUntil("the lobby", [] { return PopupViewModel::INSTANCE().popup_stack.empty(); });
    }
}

} // namespace
} // namespace palq
