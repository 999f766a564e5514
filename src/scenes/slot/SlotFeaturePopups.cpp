/*
 * Builds the contents of three popups: the achievements, the daily reward and the deal. Each
 * builder adds the window's component to the root, has BuildWindow make the frame, fills the
 * frame's body, and stores in the component the labels, buttons and rows that it works with. The
 * functions at the end wrap the builders in named templates, so that nothing is built until a
 * template is used.
 */
#include "engine/core/Strings.hpp"
#include "scenes/slot/SlotFeatures.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "slot/features/AchievementsPU.hpp"
#include "slot/features/DailyRewardLine.hpp"
#include "slot/features/DailyRewardPU.hpp"
#include "slot/features/DealSalePU.hpp"
#include "toolkit/shop/Purchaser.hpp"

namespace palq {
namespace {

using namespace theme;

// The card's size and, with 6 added to its width, the grid's pitch; the window's width follows
// from it too.
constexpr Vec2 kDayCell{148, 236};
constexpr float kRowHeight = 104;

void BuildAchievementsWindow(SceneObject& root) {
    auto& window = root.Add<slot::AchievementsPU>();
    const PopupFrame frame = BuildWindow(window, "Achievements", {720, 600});
    // Half a row and a margin of 12 below the content's top, where the first row has its middle.
    const Vec2 top{0, frame.content.max.y - kRowHeight / 2 - 12};
    ui::Grid& rows = AddGrid(frame.body, "Rows", top, {frame.content.Size().x, kRowHeight}, 1);
    rows.Pivot = ui::ToPivot(ui::Side::Top);
    // The grid is empty here: this is the parent for the rows, which come from each achievement's
    // own template.
    window.LinesParent = rows.Object();
}

slot::DailyRewardLine& AddDay(SceneObject& row, int day, int coins) {
    SceneObject& cell = AddGroup(row, fmt::format("Day{}", day + 1));
    auto& line = cell.Add<slot::DailyRewardLine>();
    AddCard(cell, {}, kDayCell);
    line.currentRewardImage = AddImage(cell, "sun-rays", {0, 40}, Vec2(150));
    line.currentRewardImage->Color.a = 0.8f;
    // From 1000 coins on the picture is a larger pile: 750 shows a single coin at 80, 1000 the
    // pile at 100.
    AddIcon(cell, coins >= 1000 ? "coins-3" : "item-coin", {0, 40}, coins >= 1000 ? 100 : 80);
    line.rewardReceivedImage = AddIcon(cell, "check-mark", {30, 14}, 56);
    AddLabel(cell, GroupThousands(coins), OnCream(32), {0, -28}, {120, 40});

    // The day's caption and the Collect button take the same place at the cell's foot. The line
    // holds both, so that it can show one instead of the other.
    line.dayText = AddLabel(cell, fmt::format("Day {}", day + 1), Caption(26), {0, -82}, {120, 36});
    line.dayText->Color = kCaramel;
    const PillButton collect = AddPillButton(cell, "Collect", Hue::Green, "Collect", {0, -84}, {}, {136, 60});
    AddClickSound(collect.button.Object());
    line.getButton = collect.button;
    return line;
}

void BuildDailyRewardWindow(SceneObject& root, const std::vector<int>& coins) {
    auto& window = root.Add<slot::DailyRewardPU>();
    // Grows with the number of days: seven give 148 * 7 + 100 = 1136, and the row's seven steps of
    // 154 take 1078 of that.
    const float width = kDayCell.x * static_cast<float>(coins.size()) + 100;
    const PopupFrame frame = BuildWindow(window, "Daily reward", {width, 470});
    AddLabel(frame.body, "Come back every day: the rewards grow for each day in a row.", OnCream(28),
             {0, frame.content.max.y - 20}, {frame.content.Size().x, 40});
    ui::Grid& row = AddGrid(frame.body, "Days", {0, frame.content.min.y + kDayCell.y / 2 + 4}, kDayCell + Vec2(6, 0));
    for (std::size_t day = 0; day < coins.size(); ++day) {
        window.dailyRewardLines.push_back(AddDay(row.Object(), static_cast<int>(day), coins[day]));
    }
}

void BuildDealWindow(SceneObject& root) {
    auto& window = root.Add<slot::DealSalePU>();
    const PopupFrame frame = BuildWindow(window, "Sweet deal", {600, 500});
    const float top = frame.content.max.y;
    AddImage(frame.body, "sun-rays", {0, top - 70}, Vec2(260)).Color.a = 0.6f;
    AddIcon(frame.body, "coins-4", {0, top - 70}, 150);
    AddLabel(frame.body, fmt::format("{} coins", GroupThousands(kDealCoins)), OnCream(48), {0, top - 170}, {400, 56});
    AddLabel(frame.body, "Yours for the taking while the deal lasts", Caption(26), {0, top - 214}, {480, 34}).Color =
        kCaramel;
    SceneObject& clock = AddWell(frame.body, {0, top - 264}, {200, 52}).Object();
    AddIcon(clock, "glyph-clock", {-78, 0}, 40).Color = kCaramel;
    window.dealTimeText = AddLabel(clock, "", OnCream(30), {16, 0}, {150, 44});

    // The purchaser is looked up at the click, not when the window is built; without one the click
    // buys nothing.
    const Callback<> take = [] {
        if (toolkit::Purchaser::Instance) {
            toolkit::Purchaser::Instance->BuyProductID(kDealProduct);
        }
    };
    const PillButton button =
        AddPillButton(frame.body, "TakeDeal", Hue::Green, "Take it", {0, frame.content.min.y + 44}, take, {240, 88});
    AddClickSound(button.button.Object());
    // A second handler on the same click, which closes the window without waiting for a result.
    button.button.Clicked.Add({&window, [&window] { window.CloseWindow(); }});
    window.thingBuyButton = button.button;
}

} // namespace

Template DealWindowTemplate() {
    return {"Deal", BuildDealWindow};
}

Template AchievementsWindowTemplate() {
    return {"Achievements", BuildAchievementsWindow};
}

Template DailyRewardWindowTemplate(std::vector<int> coins) {
    // The template owns its copy of the amounts, as it may be used long after the caller's vector
    // is gone.
    return {"DailyReward", [coins = std::move(coins)](SceneObject& root) { BuildDailyRewardWindow(root, coins); }};
}

} // namespace palq
