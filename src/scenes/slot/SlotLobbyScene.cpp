/*
 * Puts together the lobby: a row of machine cards, the bar with its features, the sign-in and the
 * menu. A card passes its scene number to the lobby's controller, which loads the machine. The
 * menu is a template opened by one callback, shared by the bar's button and the back key, and its
 * rows work through controllers added to the window itself. The stage has to come first, since the
 * rest hangs on its root or opens popups through its window controller.
 */
#include "engine/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "scenes/slot/SlotBackKey.hpp"
#include "scenes/slot/SlotFeatures.hpp"
#include "scenes/slot/SlotHud.hpp"
#include "scenes/slot/SlotMenus.hpp"
#include "scenes/slot/SlotScenes.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "services/GameServices.hpp"
#include "services/Services.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/features/FbEvents.hpp"
#include "slot/gui/SlotPopUps.hpp"
#include "slot/lobby/LobbyController.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "toolkit/social/FBholder.hpp"
#include "toolkit/social/FaceBookGUIController.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{400, 470};
// Cards are 400 wide, which leaves 60 between neighbours.
constexpr float kCardPitch = 460;
constexpr float kCardsY = -50;
// Measured from the bar's middle, 96 to the right of the default place of the achievements'
// button.
constexpr Vec2 kMenuButton{586, -kSlotHudHeight / 2};
/// The lobby's column of offers, left of the cards.
constexpr Vec2 kColumn{-540, 110};

/// The machine's largest jackpot as it stands, on the foot of its picture.
void AddJackPotInfo(SceneObject& face, const slot::MachineData& machine, const slot::JackPotData& jackPot) {
    SceneObject& plaque = AddImage(face, "slot-jackpot-plaque", {0, -42}, {230, 56}).Object();
    AddLabel(plaque, jackPot.jpName, OnColor(Hue::Purple, 22), {-62, 2}, {80, 28});
    auto& info = plaque.Add<slot::JackPotInfo>();
    info.jpName = jackPot.jpName;
    info.machineID = machine.machineID;
    info.defaultValue = jackPot.startAmount;
    info.amountText = AddLabel(plaque, "", OnColor(Hue::Gold, 28), {36, 2}, {120, 32});
}

// `scene` counts from 1 while the table of looks counts from 0, so scene 1 takes entry 0. The same
// number goes to SceneLoad, so the table's order must match that of the machines' scenes. The
// machine's file is loaded here too, for its title and jackpots.
void AddMachineCard(SceneObject& lobby, slot::LobbyController& controller, int scene, Vec2 at) {
    const SlotMachineLook& look = kSlotMachines.at(scene - 1);
    const Callback<> play{&controller, [&controller, scene] { controller.SceneLoad(scene); }};
    ui::Button& card = AddButton(lobby, look.machineID, at, kCardSize, play);
    AddClickSound(card.Object());
    SceneObject& face = *card.Face;
    AddCard(face, {}, kCardSize);
    AddImage(face, look.card, {0, 70}, {352, 264});
    const slot::MachineData machine = slot::MachineLoader::Load(look.file);
    AddLabel(face, machine.title, OnCream(44), {0, -98}, {340, 52});
    // Takes the last entry, so the machine's data must list its jackpots from smallest to largest.
    // A machine without any gets no plaque.
    if (!machine.jackPots.empty()) {
        AddJackPotInfo(face, machine, machine.jackPots.back());
    }
    AddLabel(face, look.features, Caption(24), {0, -146}, {340, 60}).Color = kCaramel;
    // Only a look: the whole card takes the tap.
    constexpr Vec2 kPlaySize{200, 80};
    // The pill's middle is 6 above the card's lower edge at -235, so it spans -269 to -189 and
    // hangs 34 out of the card.
    SceneObject& pill = AddImage(face, "pill-gold", {0, -kCardSize.y / 2 + 6}, kPlaySize).Object();
    AddLabel(pill, "Play", OnColor(Hue::Gold, 36), {0, 6}, kPlaySize - Vec2(60, 24));
}

void BuildAboutWindow(SceneObject& root) {
    auto& window = root.Add<slot::AboutPopUp>();
    const PopupFrame frame = BuildWindow(window, "About", {600, 440});
    AddIcon(frame.body, "slot-jackpot", {0, frame.content.max.y - 60}, 110);
    AddLabel(frame.body,
             "Sweet Spins is played for fun, with play coins only: they are never bought with money, and never "
             "paid out. Spin them, win more, and come back every day for more still.",
             OnCream(28), {0, frame.content.min.y + 90}, {frame.content.Size().x, 150});
}

/// Signs in with the platform's account; the first time pays a bonus.
void AddSocialLogin(SceneObject& scene) {
    SceneObject& object = scene.AddChild("SocialLogin");
    auto& holder = object.Add<toolkit::FBholder>();
    holder.signIn = {&holder, [](const Callback<bool, const std::string&>& done) {
                         GameServices& account = Services::PlayGames();
                         // The answer may come after this call has returned, so `done`, received
                         // by reference, is copied into the inner callback.
                         account.SignIn(Unowned{[&account, done](SignInStatus status) {
                             const std::optional<GamePlayer> player = account.Player();
                             // Success without a player's record counts as not signed in, and
                             // `done` then gets an empty name. It is called either way, so the
                             // holder hears of failures too.
                             const bool signedIn = status == SignInStatus::Success && player.has_value();
                             done(signedIn, signedIn ? player->name : "");
                         }});
                     }};
    object.Add<slot::FbEvents>();
}

/// The sign-in button, which says what the first sign-in pays, and the player's name once signed in.
void AddSignInRow(SceneObject& body, Vec2 at) {
    // Made without text or action, because the panel that supplies both is added to the button
    // itself and can only be hooked up afterwards.
    ui::Button& button = AddMenuPill(body, "SignIn", Hue::Green, "", at, {});
    auto& panel = button.Object().Add<toolkit::FaceBookGUIController>();
    // Finds the label that the pill made for its empty caption; the panel writes the sign-in or
    // sign-out text there.
    panel.loginText = button.Object().GetInChildren<ui::Label>();
    // The 100 is plain text and does not follow the bonus that is paid, so a change to one needs a
    // change to the other.
    panel.connectString = "Sign in: +100";
    panel.disConnectString = "Sign out";
    button.Clicked.Add({&panel, &toolkit::FaceBookGUIController::FaceBook_Click});
    panel.fbName = AddLabel(body, "", Caption(24), at - Vec2(0, 58), {400, 30});
    panel.fbName->Color = kCaramel;
}

void BuildMenuWindow(SceneObject& root) {
    constexpr float kRow = 86;
    auto& window = root.Add<slot::MainMenuController>();
    const PopupFrame frame = BuildWindow(window, "Menu", {560, 620});
    auto& menu = frame.body.Add<slot::LobbyMenuController>();
    // Nothing is reset on the tap itself: ResetPlayer is handed to the question as its yes, and no
    // does nothing. The builder receives only the window's root, not the stage, so the window
    // controller is reached through its Instance, read at the time of the tap.
    const Callback<> reset{&menu, [&menu] {
                               toolkit::GuiController::Instance->ShowMessageWithYesNoButton(
                                   "New player", "Start again with 500 coins at level 0?",
                                   {&menu, &slot::LobbyMenuController::ResetPlayer}, [] {});
                           }};
    const Template about{"About", BuildAboutWindow};
    const float top = frame.content.max.y;
    AddSoundSwitch(frame.body, toolkit::SoundMusic::Sound, {-70, top - 46});
    AddSoundSwitch(frame.body, toolkit::SoundMusic::Music, {70, top - 46});
    const float signIn = top - 128;
    AddSignInRow(frame.body, {0, signIn});
    // The step is 126 instead of a row's 86, to make room for the player's name, which stands 58
    // below the sign-in button.
    const float below = signIn - 126;
    AddMenuPill(frame.body, "NewPlayer", Hue::Orange, "New player", {0, below}, reset);
    AddMenuPill(frame.body, "About", Hue::Blue, "About", {0, below - kRow},
                Unowned{[about] { toolkit::GuiController::Instance->ShowPopUp(about); }});
    AddMenuPill(frame.body, "Quit", Hue::Red, "Quit", {0, below - 2 * kRow}, [] { Engine::Current().Quit(); });
}

} // namespace

void BuildSlotLobby(SceneObject& root) {
    const SlotStage stage = AddSlotStage(root, "slot-lobby-background", AudioClip("BGM_SlotLobby"));
    SceneObject& lobby = AddGroup(stage.root, "Lobby");
    auto& controller = lobby.Add<slot::LobbyController>();

    AddLabel(lobby, "Sweet Spins", OnColor(Hue::Pink, 64), {0, 210}, {700, 80});
    // Centres the row on the lobby's middle: two cards stand at -230 and 230, three at -460, 0 and
    // 460.
    const float firstX = -kCardPitch * static_cast<float>(kSlotMachines.size() - 1) / 2;
    for (std::size_t index = 0; index < kSlotMachines.size(); ++index) {
        // Turns the table's index into the scene number, which starts at 1.
        AddMachineCard(lobby, controller, static_cast<int>(index) + 1,
                       {firstX + kCardPitch * static_cast<float>(index), kCardsY});
    }

    // The bar is needed before the features and the menu's button, which are placed on it.
    SceneObject& hud = AddSlotHud(stage);
    AddHudFeatures(root, hud, stage);
    AddSocialLogin(root);
    AddLobbyFeatures(root, AddGroup(lobby, "Column", kColumn), stage);
    const Template menu{"Menu", BuildMenuWindow};
    toolkit::GuiController& windows = stage.windows;
    // Holds its own copy of the template, since it is called long after this function has ended.
    const Callback<> showMenu{&windows, [&windows, menu] { windows.ShowPopUp(menu); }};
    const RoundButton open = AddRoundButton(hud, "Menu", Hue::Pink, "glyph-menu", kMenuButton, showMenu, 80);
    // With no window open, the back key brings up the menu, where Quit is, instead of leaving at
    // once.
    root.AddChild("BackKey").Add<SlotBackKey>().WhenNoWindow = showMenu;
    AddClickSound(open.button.Object());
}

} // namespace palq
