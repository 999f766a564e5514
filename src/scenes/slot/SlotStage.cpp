/*
 * Puts together what the slot scenes have in common: wallet, sound and ads objects under the
 * scene, then two stages, one at depth -2 for the picture and one at depth 0 for the widgets and
 * the window manager. AddSlotStage builds all of this in a fixed order and hands back references
 * into the tree, while the fountain and the click sound are added separately to objects that the
 * caller picks.
 */
#include "scenes/slot/SlotStage.hpp"

#include "engine/render/Art.hpp"
#include "engine/render/Screen.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/ads/AdsControl.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/sound/SoundPlayers.hpp"

namespace palq {
namespace {

/// The slot's own atlas, beside the widgets' one.
constexpr const char* kSlotAtlas = "slot";
/// Behind the world's camera, which draws the reels.
constexpr int kBackDepth = -2;

void AddWallet(SceneObject& scene) {
    auto& wallet = scene.AddChild("Wallet").Add<slot::SlotPlayer>();
    wallet.saveData = true;
}

void AddSound(SceneObject& scene, const AudioClip& music) {
    auto& sound = scene.AddChild("Sound").Add<toolkit::SoundMaster>();
    sound.music = music;
    sound.buttonClick = AudioClip("AFX_SlotButton");
    sound.openWindow = AudioClip("AFX_PropsPopupOpen");
    sound.closeWindow = AudioClip("AFX_PropsPopupClose");
    sound.musicVolumeMult = 1;
}

} // namespace

SlotStage AddSlotStage(SceneObject& scene, const std::string& background, const AudioClip& music) {
    // The picture is used twice: here as the backdrop, with dusk as its colour, and below as an
    // image of the screen's size on the back stage.
    Screen::SetBackdrop({.color = theme::kDusk, .picture = Sprite(background)});
    for (const char* atlas : {"ui", "lobby", "wheel"}) {
        Art::Preload(atlas);
    }
    Art::Preload(kSlotAtlas);

    AddWallet(scene);
    AddSound(scene, music);
    scene.AddChild("Ads").Add<toolkit::AdsControl>();
    theme::AddSceneLoader(scene);

    SceneObject& back = theme::AddStage(scene, "Backdrop", kBackDepth).root;
    theme::AddImage(back, background, {}, Screen::Size());
    SceneObject& root = theme::AddStage(scene, "Screen", 0).root;
    toolkit::GuiController& windows = theme::AddWindowManager(root);
    windows.MessageWindowTemplate = theme::MessageWindowTemplate({.untitled = "Sweet Spins"});
    return {root, back, windows};
}

toolkit::CoinProcAnim& AddSlotCoinFountain(SceneObject& parent, int depth) {
    SceneObject& object = parent.AddChild("Fountain");
    // The panel sits on the fountain's own object, so the depth holds for what is added under it
    // and leaves the parent's other children alone.
    object.Add<ui::Panel>(depth);
    auto& fountain = object.Add<toolkit::CoinProcAnim>();
    fountain.coinTemplates = {{"Coin", [](SceneObject& coin) { theme::AddIcon(coin, "item-coin", {}, 56); }}};
    fountain.coinsCount = 20;
    fountain.maxDelay = 0.4f;
    fountain.radius = 12;
    fountain.V01 = {-420, 600, 0};
    fountain.V02 = {420, 1100, 0};
    fountain.gravity = 2000;
    fountain.lifeTime = 1.6f;
    return fountain;
}

void AddClickSound(SceneObject& button) {
    button.Add<toolkit::ButtonClickSound>();
}

} // namespace palq
