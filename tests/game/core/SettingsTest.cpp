/*
 * Tests the settings assets in two ways: the shipped ones must agree with each other and with the
 * data sets they point to, and the lookup rules are tried on small assets made here from values or
 * JSON. The lookups differ in how they treat a missing entry: some fall back to a default, others
 * throw with a fixed message. Several cases hold two entries for the same name, because which of
 * them wins is part of the rule.
 */
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/PanelOrderSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/core/settings/UIElementSettings.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using SettingsTest = EngineTest;

// Fills the asset inside the callback given to Create, not after it returns. GameSettings depends
// on this: a value derived from the JSON is expected right after creation.
template <class T>
Ref<T> Authored(std::string_view json) {
    return Asset::Create<T>("Settings", [&](T& asset) { ReadJsonValue(Json::Parse(json), asset); });
}

// Matches the whole message, for any exception derived from std::exception. The matcher calls what
// it is given, which is why the calls under test are wrapped in lambdas.
auto FailsWith(const char* message) {
    return testing::ThrowsMessage<std::exception>(testing::StrEq(message));
}

TEST_F(SettingsTest, TheShippedOnesFitTogether) {
    const SettingsAssets& settings = PerRun<SettingsAssets>();
    EXPECT_EQ(settings.Application->Value().Id, settings.Application->Value().Name);
    EXPECT_FLOAT_EQ(settings.Application->Value().FixedTimestep, kFrameSeconds);
    // Goes through the enum itself, so a panel type added later is checked without a change here.
    for (const PanelType type : EnumValues<PanelType>()) {
        EXPECT_NE(settings.PanelOrder->GetOrder(type), 0) << ToString(type);
    }
    for (const Language language : EnumValues<Language>()) {
        // GetStyleSetting throws for a language without a style, so this also proves that each
        // language has its own entry.
        EXPECT_GT(settings.UIElements->GetStyleSetting(language).GlobalFontScale, 0);
    }

    const auto location = settings.Development->DefaultDataLocation(*settings.Application);
    const std::string& dataSet = settings.Game->DataSetName;
    EXPECT_TRUE(GameDataSystem::LoadDataSet(location).value().HasDataSetName(dataSet));
    // The level count serves as a level number here: the last level the world promises must exist
    // in the data set.
    EXPECT_TRUE(
        GameDataSystem::LoadLevel(location, dataSet, GameDataSystem::LoadWorld(location, dataSet).value().LevelCount));

    // A mystery piece on a belt draws among the bare pieces alone.
    MysteryData mystery = GameDataSystem::LoadMysteryData(location, dataSet).value();
    // The totals have to be worked out before they are read.
    mystery.InitTotal();
    // Ten totals, none of them 0, since a draw from a total of 0 could pick nothing.
    EXPECT_THAT(mystery.totalonlyItem, testing::AllOf(testing::SizeIs(10), testing::Each(testing::Gt(0))));
    EXPECT_EQ(GameDataSystem::LoadSTreeData(location, dataSet).value().List_Prob.size(), 5);
}

TEST_F(SettingsTest, OnlyTheCurrentModeReplacesTheDataLocation) {
    const Ref<ApplicationSettings> application = MakeVariable<ApplicationSettings>(
        "Application", {.DataLocationPaths = {{"Default", FileSystemType::Resources, "Data"}}});
    DevelopmentSettingValue value;
    value.FeatureDevelopmentOption.UseReplaceDataLocations = true;
    // The name must match in case, so "default" is passed over, and the second entry wins over the
    // third, which has the same name.
    value.FeatureDevelopmentOption.ReplaceDataLocations = {
        {"default"}, {"Default", FileSystemType::AssetDatabase, "Test"}, {"Default"}};
    // This mode has a replacement as well, but its UseReplaceDataLocations is not set, so the list
    // must have no effect.
    value.PreviewDevelopmentOption.ReplaceDataLocations = {{"Default"}};
    const Ref<DevelopmentSetting> development = MakeVariable<DevelopmentSetting>("Development", value);

    for (const DevelopmentMode mode : EnumValues<DevelopmentMode>()) {
        development->Value().DevelopmentMode = mode;
        // GetPath joins without a separator: "Data" and "X" give "DataX". The AssetDatabase
        // location puts "Assets/" in front, which gives "Assets/TestX".
        EXPECT_EQ(development->DefaultDataLocation(*application).GetPath("X"),
                  mode == DevelopmentMode::FeatureTest ? "Assets/TestX" : "DataX");
    }
    // The loop changed the current value many times; the initial one must not move with it.
    EXPECT_EQ(development->InitialValue.DevelopmentMode, DevelopmentMode::Disable);
    EXPECT_THAT([&] { application->FindDataLocation("Other"); }, FailsWith("DataLocation is none"));
    // There are two spaces in the message because the empty name stands between them.
    EXPECT_THAT([&] { application->FindScene(""); }, FailsWith("Scene  is none."));
}

TEST_F(SettingsTest, GameSettingsStartFromTheirAuthoredValues) {
    const auto game = Authored<GameSettings>(R"({"AutoImpressionAdsStartLevel": 30,
        "Panels": [{"Type": "Jam", "Use": false}, {"Type": "Jam", "Use": true}]})");
    // The dynamic level starts as a copy of the authored 30.
    EXPECT_EQ(game->DynamicAutoImpressionAdsStartLevel, 30);
    // Jam is listed twice and the first entry, with Use false, decides. Ring is not listed at all
    // and counts as usable.
    EXPECT_FALSE(game->IsUsablePanel(PanelType::Jam));
    EXPECT_TRUE(game->IsUsablePanel(PanelType::Ring));
}

TEST_F(SettingsTest, AStyleFallsBackToItsLanguagesDefaultAndThenToTheCommonOne) {
    // German has two entries, and the first holds neither a Title nor a Default. A search that
    // stopped there would miss both.
    const auto styles = Authored<UIElementSettings>(R"({"DefaultStyle": {"FontScale": 9}, "StyleSettings": [
        {"Language": "De", "Elements": [{"Element": "Link", "FontScale": 1}]},
        {"Language": "De", "Elements": [{"Element": "Default", "FontScale": 2}, {"Element": "Title", "FontScale": 3}]}]})");
    EXPECT_EQ(styles->GetElementSetting(Language::De, StyleElement::Title).FontScale, 3);
    // No German entry has a Button, so the German default of 2 is used. French has no entry, which
    // leads to the common 9.
    EXPECT_EQ(styles->GetElementSetting(Language::De, StyleElement::Button).FontScale, 2);
    EXPECT_EQ(styles->GetElementSetting(Language::Fr, StyleElement::Title).FontScale, 9);
    // The fallback belongs to GetElementSetting; asking for the style of a missing language still
    // throws.
    EXPECT_THAT([&] { styles->GetStyleSetting(Language::Fr); }, FailsWith("Style is None."));
}

TEST_F(SettingsTest, ATutorialPageIsSoughtInEveryEntryOfItsDataSet) {
    const auto tutorial = Authored<TutorialSetting>(R"({"Datas": [
        {"DataSetName": "A", "Tutorials": [{"m_Level": 1}]},
        {"DataSetName": "A", "Tutorials": [{"m_Level": 2, "localizeTextDatas": [{"Language": "En", "Text": "Swap"}]}]}]})");
    // The arguments are data set, level and page index. Level 2 is in the second entry for "A", so
    // the search must go on after the first has no match.
    EXPECT_EQ(tutorial->Find("A", 2, 0).GetLocalizedText(Language::En), "Swap");
    // FindAll returns the tutorials of a single entry; both joined would make 2.
    EXPECT_EQ(tutorial->FindAll("A")->size(), 1);
    // An unknown data set gives an empty list here, while Find throws for it.
    EXPECT_TRUE(tutorial->FindAll("B")->empty());
    EXPECT_THAT([&] { tutorial->Find("B", 1, 0); }, FailsWith("Data is None"));
}

} // namespace
} // namespace palq
