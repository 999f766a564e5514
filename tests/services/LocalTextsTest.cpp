/*
 * Tests the table of translated texts twice: first as raw rows, then as the labels that appear on
 * screen. The sheet test sets up one product, then for each language opens an ad, a purchase and a
 * review, and closes each sheet by its button before the next opens. Expected texts are matched
 * whole against the visible labels, so a label that merely contains one does not count.
 */
#include <set>

#include "engine/core/Strings.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Text.hpp"
#include "engine/ui/Label.hpp"
#include "services/local/LocalAd.hpp"
#include "services/local/LocalTexts.hpp"
#include "support/ServiceTest.hpp"

namespace palq {
namespace {

using testing::Contains;
using testing::Not;
using LocalTextsTest = ServiceTest;

/// How often "{0}" stands in a text.
std::size_t Places(const std::string& text) {
    std::size_t places = 0;
    // The search resumes one character after the last hit, which counts no place twice because
    // "{0}" cannot overlap itself: "{0} of {0}" is found at 0 and at 7, so it gives 2.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + 1)) {
        ++places;
    }
    return places;
}

TEST_F(LocalTextsTest, EveryTextIsThereInEachOfTheGamesFifteenLanguagesWithItsPlaces) {
    const std::optional<std::string> table = Resources::LoadText("Table/services_text");
    ASSERT_TRUE(table);
    std::set<std::string> keys;
    for (const std::string& line : Split(*table, '\n')) {
        // The rows end at the first empty line; nothing after it is read as a row.
        if (line.empty()) {
            break;
        }
        const std::vector<std::string> fields = Split(line, '|');
        SCOPED_TRACE(fields.front());
        // A key and fifteen languages make 16 fields. This has to be an ASSERT, since a shorter
        // row would make the at(2) below throw.
        ASSERT_EQ(fields.size(), 16U);
        EXPECT_TRUE(keys.insert(fields.front()).second) << "twice";
        const std::string& english = fields.at(2);
        for (std::size_t language = 1; language < fields.size(); ++language) {
            EXPECT_FALSE(fields[language].empty()) << language;
            EXPECT_EQ(Places(fields[language]), Places(english)) << fields[language];
        }
    }
    EXPECT_GT(keys.size(), 30U);
}

TEST_F(LocalTextsTest, TheSheetsSpeakTheGamesLanguage) {
    // The title is looked up inside the function, so it comes out in the language set at the time
    // of the call. The store is initialized only once, yet the loop expects "1,000 Münzen" and
    // later "コイン1,000枚".
    Local().store.FindListing = [](const std::string&) {
        return std::optional<LocalStore::Listing>({LocalText("store.coins", "1,000"), "$0.99"});
    };
    Services::Store().Initialize({{"coins"}}, {});
    Step();
    const struct {
        const char* language;
        std::vector<std::string> ad;
        std::vector<std::string> store;
        std::vector<std::string> review;
    } languages[] = {
        {"de",
         {"TESTANZEIGE", "Eine kurze Pause", "Ohne Belohnung schließen"},
         {"LOKALER SHOP", "Kauf bestätigen", "1,000 Münzen", "Kaufen"},
         {"Macht dir das Spiel Spaß?", "Jetzt nicht", "Bewerten"}},
        {"ja",
         {"テスト広告", "ちょっとひと休み", "報酬なしで閉じる"},
         {"ローカルストア", "購入の確認", "コイン1,000枚", "購入"},
         {"ゲームを楽しんでいますか？", "後で", "評価する"}},
    };
    for (const auto& [language, ad, store, review] : languages) {
        SCOPED_TRACE(language);
        SetTextLanguage(language);
        // This is a pointer to the function and not its result, so every shown() reads the labels
        // afresh.
        const auto shown = &ui::Label::VisibleTexts;

        auto rewarded = Services::AdMob().CreateAd(AdFormat::Rewarded);
        rewarded->Load("unit");
        Step();
        rewarded->Show();
        Step();
        for (const std::string& text : ad) {
            EXPECT_THAT(shown(), Contains(text));
        }
        // The English text must be gone too, which a sheet showing both languages would fail.
        EXPECT_THAT(shown(), Not(Contains("A short break")));
        EXPECT_EQ(rewarded->Content().callToAction, LocalText("ad.learnMore"));
        Tap("AdClose");
        rewarded.reset();

        Services::Store().Buy(*Services::Store().FindProduct("coins"));
        Step();
        for (const std::string& text : store) {
            EXPECT_THAT(shown(), Contains(text));
        }
        EXPECT_THAT(shown(), Not(Contains("This is a test purchase. No money is charged.")));
        Tap("StoreCancel");

        Services::Review().LaunchFlow({"ticket"}, {});
        Step();
        for (const std::string& text : review) {
            EXPECT_THAT(shown(), Contains(text));
        }
        Tap("ReviewNotNow");
    }
}

} // namespace
} // namespace palq
