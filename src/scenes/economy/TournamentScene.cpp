/*
 * Builds the tournament popup and the view model behind it, and wires both to the game's states.
 * The two never call each other here: AddModel creates shared variables and events, and AddPopup
 * hands the same references to the popup, which shows the variables and raises the events.
 * BuildTournament needs both to exist before it wires them. Entering a state or pressing the
 * challenge button then turns into commands for the model.
 */
#include "scenes/economy/TournamentScene.hpp"

#include "engine/motion/Animator.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/economy/FirebaseAuthConnector.hpp"
#include "game/economy/TournamentPopup.hpp"
#include "game/economy/TournamentViewModel.hpp"
#include "game/screens/boxes/TimerView.hpp"
#include "scenes/economy/LocalTournaments.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/map/MapScene.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextPlay = 930002;
constexpr int kTextTitle = 930006;
constexpr int kTextEnded = 960005;
constexpr int kTextYou = 960006;

// Reaches the popup through the RankCountPerPage variable it shares with the model, so both page
// by the same number.
constexpr int kRanksPerPage = 10;
constexpr Vec2 kRowSize{540, 104};
constexpr float kRankX = -208;

// Creates the variables that carry the tournament's state and the events that carry its commands.
// Whoever must take part needs these very references; a second object created under the same name
// would not be wired to this model.
TournamentViewModel& AddModel(SceneObject& object) {
    auto& model = object.Add<TournamentViewModel>();
    model.Visibility = MakeVariable<BoolVariable>("Tournament.Visibility");
    model.Tournament = MakeVariable<TournamentVariable>("Tournament.Current");
    model.TournamentEndTime = MakeVariable<LongVariable>("Tournament.EndTime");
    model.MyChallenge = MakeVariable<TournamentChallengeVariable>("Tournament.MyChallenge");
    model.InitialRanks = MakeVariable<TournamentChallengesVariable>("Tournament.InitialRanks");
    model.LoadedRanks = MakeVariable<TournamentChallengesVariable>("Tournament.LoadedRanks");
    model.RankCountPerPage = MakeVariable<IntegerVariable>("Tournament.RanksPerPage", kRanksPerPage);
    model.StartCommand = Asset::Create<GameEvent>("Tournament.Start");
    model.EndCommand = Asset::Create<GameEvent>("Tournament.End");
    model.InsertChallengeCommand = Asset::Create<GameEvent>("Tournament.InsertChallenge");
    model.InsertChallengeResultCommand = Asset::Create<GameEvent>("Tournament.InsertChallengeResult");
    model.SetupTestRanksCommand = Asset::Create<GameEvent>("Tournament.SetupTestRanks");
    model.SetVisibleCommand = Asset::Create<BoolEvent>("Tournament.SetVisible");
    model.LoadInitialPageCommand = Asset::Create<GameEvent>("Tournament.LoadInitialPage");
    model.LoadNextPageCommand = Asset::Create<NextRanksEvent>("Tournament.LoadNextPage");
    model.TournamentsModel = Asset::Create<TournamentsModel>("Tournaments");
    model.TournamentChallengesModel = Asset::Create<TournamentChallengesModel>("TournamentChallenges");
    return model;
}

// Used both by the rows of the ranking and by the player's own row, so a change here shows in
// both.
RankColumn& AddRankColumn(SceneObject& row) {
    SceneObject& object = AddGroup(row, "Rank", {kRankX, 4});
    auto& column = object.Add<RankColumn>();
    // A medal bears its own number, and covers the label.
    column.Label = AddLabel(object, "", OnCream(28), {}, {60, 40});
    // The list index is the rank less one: rank 1 finds its medal at 0, rank 3 at 2. Ranks from 4
    // on have no medal and need the label.
    for (const char* medal : {"rank-1", "rank-2", "rank-3"}) {
        column.RankSprites.emplace_back(AddIcon(object, medal, {0, 4}, 90));
    }
    return column;
}

// Serves as the template of the ranking's rows, so it gets nothing but the row object. What a row
// shows must be written later through its TournamentUserRankView.
void BuildRankRow(SceneObject& row) {
    auto& view = row.Add<TournamentUserRankView>();
    view.Background = AddImage(row, "card", {}, kRowSize);
    view.RankColumn = AddRankColumn(row);
    view.UserName = AddLabel(row, "", OnCream(26, TextAlign::Left), {-20, 19}, {290, 32});
    view.Score = AddLabel(row, "", Caption(24), {-20, -10}, {290, 30});
    // Caption is given only a size here, so the alignment is set afterwards to line the score up
    // with the name above it.
    view.Score->Style.align = TextAlign::Left;
    AddIcon(row, "item-coin", {156, 4}, 40);
    view.Reward = AddLabel(row, "", OnCream(26), {214, 4}, {72, 36});
}

SceneObject& AddSpinner(SceneObject& parent, std::string_view sprite, Vec2 at) {
    SceneObject& spinner = AddIcon(parent, sprite, at, 96).Object();
    // One turn from 0 to -360 degrees ends in the position where it began, so the loop shows no
    // jump. Linear easing keeps the speed even across the seam.
    spinner.Add<Animator>().AddState("Turn", Clip().Turn(spinner, {{0, 0}, {1, -360, Ease::Linear}}).Looping());
    return spinner;
}

// Sets up the scrolling list and its two loading signs. The popup keeps the panel, the spring and
// the wrap list, since it scrolls and fills them itself.
void AddRanking(TournamentPopup& popup, SceneObject& body) {
    constexpr Vec2 kPlace{0, -28};
    constexpr Vec2 kSize{552, 416};
    AddWell(body, kPlace, kSize + 12.0f);
    ui::ScrollView& view = AddScrollView(body, "Ranking", kPlace, kSize);
    popup.RankScrollViewPanel = view.Object().Get<ui::Panel>();
    popup.RankScrollViewSpringPanel = view.Object().Get<ui::Spring>();
    popup.RankWrapContent = view.Object().AddChild("Rows").Add<ui::WrapList>();
    // Has to equal the height of the row that BuildRankRow draws, or rows would overlap or leave
    // gaps. At 104 each, the 416 high view holds exactly four.
    popup.RankWrapContent->ItemSize = kRowSize.y;
    popup.RankItemTemplate = {"Row", &BuildRankRow};
    // Both spinners sit in the middle of the list and are added after it, so they lie on top. The
    // popup holds them apart, one for each kind of loading.
    popup.AsyncLoading = AddSpinner(body, "spinner-candy", kPlace);
    popup.SyncLoading = AddSpinner(body, "spinner", kPlace);
}

// Makes one view per round, each with a finished and a running look stacked in the same cell.
void AddRounds(TournamentPopup& popup, SceneObject& body) {
    constexpr Vec2 kCell{180, 90};
    SceneObject& cells = AddGrid(body, "Rounds", {0, 250}, kCell + 6.0f).Object();
    for (int round = 0; round < TournamentChallenge::MaxRound; ++round) {
        auto& view = cells.AddChild("Round").Add<TournamentChallengeView>();
        // Writes the new labels into the fields passed by reference and returns the card. The
        // spelled-out return type is needed: without it the lambda would return the SceneObject by
        // value.
        const auto addState = [&](const char* card, Ref<ui::Label>& name, Ref<ui::Label>& score) -> SceneObject& {
            SceneObject& root = AddImage(view.Object(), card, {}, kCell).Object();
            name = AddLabel(root, "", Caption(), {0, 20});
            score = AddLabel(root, "", OnCream(28), {0, -8}, {140, 34});
            return root;
        };
        view.DoneStateRoot = addState("card-gold", view.DoneRoundLabel, view.DoneScoreLabel);
        view.InProgressStateRoot = addState("card-pink", view.InProgressRoundLabel, view.InProgressScoreLabel);
        // Added in round order, so the index in this list is the round counted from 0.
        popup.ChallengeViews.emplace_back(view);
    }
}

// The group is stored first because the tag, the cup and the timer are all added through that
// field.
void AddCountdown(TournamentPopup& popup, SceneObject& body) {
    popup.TournamentInformation = AddGroup(body, "Countdown", {-130, 340});
    const LabelledPlate tag = AddTag(*popup.TournamentInformation, Hue::Purple, "", {}, 250);
    AddIcon(*popup.TournamentInformation, "tournament-cup", {-116, 4}, 80);
    popup.TournamentTimer = popup.TournamentInformation->Add<TimerView>();
    popup.TournamentTimer->TimeLabel = tag.label;
    // Lies in the tag's place and borrows its style, so the ended text looks like the running time
    // it stands in for. The timer view holds both labels.
    popup.TournamentTimer->TimeOutLabel =
        Localized(AddLabel(*popup.TournamentInformation, "", tag.label.Style, {10, 2}, {170, 40}), kTextEnded);
}

// Fixed below the list, so the player's own place can be seen wherever the ranking is scrolled. It
// is 20 wider than a ranking row, 560 against 540.
void AddOwnRow(TournamentPopup& popup, SceneObject& body) {
    SceneObject& row = AddImage(body, "card-gold", {0, -304}, kRowSize + Vec2(20, 0)).Object();
    popup.MyRankColumn = AddRankColumn(row);
    Localized(AddLabel(row, "", OnCream(26, TextAlign::Left), {-115, 19}, {100, 32}), kTextYou);
    popup.MyTotalScoreLabel = AddLabel(row, "", OnCream(24, TextAlign::Left), {-95, -10}, {140, 30});
    popup.DisplayName = AddLabel(row, "", OnCream(24, TextAlign::Right), {80, 4}, {200, 32});
    AddIcon(row, "round-blue", {224, 3}, 70);
    popup.ProfileImage = AddIcon(row, "glyph-account", {224, 6}, 42);
    // The two marks share one spot on the account icon and both start hidden; the popup keeps a
    // reference to each and can show the one that applies.
    popup.GooglePlay = AddIcon(row, "check-mark", {248, -16}, 28).Object();
    popup.GameCenter = AddIcon(row, "check-mark", {248, -16}, 28).Object();
    popup.GooglePlay->SetActive(false);
    popup.GameCenter->SetActive(false);
}

// Connects the popup to the model's variables before any of its parts are built. The model is only
// read here, and no pointer to it is kept.
TournamentPopup& AddPopup(SceneObject& object, const TournamentViewModel& model) {
    auto& popup = object.Add<TournamentPopup>();
    popup.Visibility = model.Visibility;
    popup.RankCountPerPage = model.RankCountPerPage;
    popup.Challenge = model.MyChallenge;
    popup.InitialRanks = model.InitialRanks;
    popup.LoadedRanks = model.LoadedRanks;
    popup.TournamentEndTime = model.TournamentEndTime;
    popup.RequestNextPageEvent = model.LoadNextPageCommand;
    popup.ExitEvent = PerRun<ShellAssets>().Leave;
    // Made here and not in the model, because it stands for the button's wish to play.
    // BuildTournament decides what follows from it.
    popup.ChallengeEvent = Asset::Create<GameEvent>("Tournament.Challenge");
    popup.OSSettings = PerRun<SettingsAssets>().OS;
    popup.Development = PerRun<SettingsAssets>().Development;
    // Sits on the popup's own object and takes the OS settings from the popup, so those must be
    // assigned first.
    popup.FirebaseAuthConnector = object.Add<FirebaseAuthConnector>();
    popup.FirebaseAuthConnector->OSSettings = popup.OSSettings;
    popup.UsersModel = Asset::Create<UsersModel>("Users");
    popup.DisplayFailMessageFalse = MakeVariable<BoolVariable>("Tournament.ShowsConnectFailure");

    const PopupFrame frame = AddPopupFrame(object, "", {660, 1020}, {&popup, &TournamentPopup::SelectExit}, {0, -40});
    popup.Root = frame.body;
    Localized(frame.title, kTextTitle);
    AddCountdown(popup, frame.body);
    popup.MyGoldLabel = AddCounter(frame.body, "item-coin", "", {176, 340}, 190).label;
    AddRounds(popup, frame.body);
    AddRanking(popup, frame.body);
    AddOwnRow(popup, frame.body);
    const Callback<> challenge{&popup, &TournamentPopup::SelectChallenge};
    Localized(AddPillButton(frame.body, "Challenge", Hue::Green, "", {0, -408}, challenge, {300, 96}).label, kTextPlay);
    AnimateAsParent(object, frame.body);
    return popup;
}

} // namespace

void BuildTournament(const GameScene& scene) {
    const TournamentViewModel& model = AddModel(scene.root.AddChild("Tournaments"));
    const TournamentPopup& popup = AddPopup(scene.Popup(PopupSlot::kTournament), model);

    // Registered ahead of the start command, which hangs on the same state.
    WhenStateIs(scene.wiring, GameStates::Tournament, &KeepLocalTournamentRunning);
    WhenStateIs(scene.wiring, GameStates::Tournament, Raising(model.StartCommand));
    // The end command hangs on two conditions, leaving the tournament and entering its match, so
    // its listeners must bear being raised more than once.
    WhenLeaving(scene.wiring, GameStates::Tournament, Raising(model.EndCommand));
    WhenEntering(scene.wiring, GameStates::TournamentMatch, Raising(model.EndCommand));
    When(scene.wiring, popup.ChallengeEvent, Raising(model.InsertChallengeCommand));
    // The second reaction to one press: besides the challenge being entered, the match starts with
    // the map's SelectLevel. The lambda looks up the assets when the event comes, so it uses those
    // of the current run and not a reference taken while building.
    When(scene.wiring, popup.ChallengeEvent,
         [] { PerRun<ShellAssets>().StartMatch->Raise(PerRun<MapAssets>().SelectLevel); });
}

} // namespace palq
