/*
 * Checks the small behaviours that hang on a slot machine: line labels, locked and menu buttons,
 * win effects, wild covers and curved tiles. A test builds the part it needs, from code or from a
 * template, and then moves the scene on with Step, Wait or a whole Spin before it looks at the
 * result. Values given between the creation of a part and the next Step are in place when that
 * frame runs, so the order of these lines matters. Where a test checks that an object is gone, it
 * holds a Ref, which turns false once the object is destroyed.
 */
#include "slot/machine/MachineTest.hpp"
#include "slot/machine/lines/LineButtonBehavior.hpp"
#include "slot/machine/reels/IconSpriteDeformerMesh.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "slot/machine/show/WinSymbolBehavior.hpp"

namespace palq::slot {
namespace {

class SmallParts : public MachineTest {};

TEST_F(SmallParts, ALineLabelTakesItsSecondColourWhileTheLineIsSelected) {
    Start();
    LineBehavior& line = *Controls().linesController->Lines().at(2);
    // The line must begin unselected, or the first check could not tell the first colour from a
    // follower that ignores the selection.
    line.DeSelect();
    SceneObject& object = line.Object().AddChild("Number");
    // The object stays off while it gets its label, its follower and both colours, so the follower
    // first runs with all of them in place.
    object.SetActive(false);
    ui::Label& label = object.Add<ui::Label>();
    ChangeTextColor& follower = object.Add<ChangeTextColor>();
    follower.color1 = Color::Hex(0x808080);
    follower.color2 = Color::Hex(0xffcc00);
    object.SetActive(true);
    Step();
    EXPECT_EQ(label.Color, follower.color1);
    line.Select(false, 0);
    EXPECT_EQ(label.Color, follower.color2);
    // With one line left selected, the line at index 2 drops out, while the one at index 0 stays
    // selected for the late follower below.
    Controls().SetSelectedLinesCount(1, false);
    EXPECT_EQ(label.Color, follower.color1);
    // One that starts on a selected line shows it at once.
    ChangeTextColor& late = Controls().linesController->Lines().at(0)->Object().AddChild("Late").Add<ChangeTextColor>();
    // This label is added after its follower, so the follower has to find it when it starts, in
    // the Step below, and not when it is added.
    ui::Label& lateLabel = late.Object().Add<ui::Label>();
    late.color2 = follower.color2;
    Step();
    EXPECT_EQ(lateLabel.Color, follower.color2);
}

TEST_F(SmallParts, ALockedButtonWaitsForItsLevelUntilTheSceneStartsAgain) {
    Start();
    // Level 4 lies on the border: a lock of level 5 stays shut and one of level 4 opens, so
    // reaching the level is enough.
    Wallet().SetLevel(4);
    const auto made = [](int level) -> ui::Button& {
        return Spawn<LockButton>([level](LockButton& lock) {
                   lock.level = level;
                   lock.Object().Add<ui::Widget>(Vec2(10));
                   lock.Object().Add<ui::Button>();
               })
            .Object()
            .Get<ui::Button>()
            .operator*();
    };
    ui::Button& locked = made(5);
    ui::Button& open = made(4);
    Step();
    EXPECT_FALSE(locked.IsInteractable());
    EXPECT_TRUE(open.IsInteractable());
    // The lock does not follow the wallet after its start, so the button stays off although its
    // level is now reached.
    Wallet().SetLevel(5);
    Step();
    EXPECT_FALSE(locked.IsInteractable());
}

TEST_F(SmallParts, AMenuButtonSlidesItsPanelAndIgnoresAClickWhileItMoves) {
    Start();
    GameMenuButtonBeh& menu = Spawn<GameMenuButtonBeh>([](GameMenuButtonBeh& button) {
        button.Object().Add<ui::Widget>(Vec2(10));
        button.Object().Add<ui::Button>();
        button.menuPanel = SceneObject::Create("Panel");
        // This object only marks a place: the first click takes the panel from the origin to it,
        // the second takes the panel back.
        button.endT = SceneObject::Create("Shown");
        button.endT->SetPosition({0, 5, 0});
    });
    Step();
    menu.Click();
    EXPECT_FALSE(menu.Object().Get<ui::Button>()->IsInteractable());
    // The wait outlasts the slide. The next click counts only because the panel has arrived and
    // the button is on again.
    Wait(0.3f);
    EXPECT_EQ(menu.menuPanel->Position(), Vec3(0, 5, 0));
    menu.Click();
    Wait(0.3f);
    EXPECT_EQ(menu.menuPanel->Position(), Vec3(0, 0, 0));
}

TEST_F(SmallParts, AWinEffectPulsesItsSymbolAndGivesItsSizeBack) {
    Start();
    const Ref<SlotSymbol> symbol = slot->slotGroupsBeh[0]->SlotSymbols()[0];
    Template pulse{"Pulse", [](SceneObject& root) {
                       WinSpriteScaleBehavior& behavior = root.Add<WinSpriteScaleBehavior>();
                       behavior.winTag = "spritescale";
                       behavior.count = 0;
                   }};
    slot->winSymbolBehaviors = {pulse};
    // The name asked for is just a part of the tag "spritescale", and the effect is found all the
    // same.
    symbol->ShowWinTemplate("scale");
    ASSERT_TRUE(symbol->WinObject());
    Wait(0.15f);
    EXPECT_GT(symbol->Object().LocalScale().x, 1.05f);
    Wait(0.3f);
    EXPECT_EQ(symbol->Object().LocalScale(), Vec3(1));
    symbol->ShowWinTemplate("scale");
    // This pulse is cut off after 0.1 seconds, before it has run out, so the size has to be
    // restored by the removal and not by the end of the pulse.
    Wait(0.1f);
    symbol->DestroyWinObject();
    Step();
    EXPECT_EQ(symbol->Object().LocalScale(), Vec3(1));
    EXPECT_FALSE(symbol->WinObject());
}

TEST_F(SmallParts, AJumpingCopyFliesToTheTopAndDownAndIsGone) {
    Start();
    slot->topJumpTarget = SceneObject::Create("Top");
    slot->topJumpTarget->SetPosition({0, 10, 0});
    slot->bottomJumpTarget = SceneObject::Create("Bottom");
    slot->bottomJumpTarget->SetPosition({0, -10, 0});
    SlotIcon icon;
    icon.iconSprite = Sprite("item-coin");
    const Ref<SlotSymbol> symbol = slot->slotGroupsBeh[0]->SlotSymbols()[0];
    symbol->SetIcon(icon, 0);
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        slot->winSymbolBehaviors = {{"Jump", [](SceneObject& root) { root.Add<WinJumpBehavior>().winTag = "jump"; }}};
        symbol->ShowWinTemplate("jump");
        Wait(0.75f);
        // The flying copy is the first child of the win object. After 0.75 seconds it is close to
        // the top target at 10, and an undisturbed flight is over within 1.25 seconds in all.
        const Ref<SceneObject> clone = symbol->WinObject()->Object().Child(0);
        EXPECT_GT(clone->Position().y, 8);
        if (cancelled) {
            // Removing the win object in mid-flight has to take the copy with it.
            symbol->DestroyWinObject();
            Step();
        } else {
            Wait(0.5f);
        }
        EXPECT_FALSE(clone);
    }
}

TEST_F(SmallParts, AWildCoverShowsItsOwnWinInPlaceOfItsPicture) {
    MachineRecipe recipe;
    recipe.useWild = true;
    recipe.wildId = 3;
    recipe.expandingWild = true;
    Start(recipe);
    ExpandingWildFeature& feature = *slot->wildFeature.As<ExpandingWildFeature>();
    // The template has to be set before the spin that makes the cover.
    feature.expandingWildTemplate = {"Cover", [](SceneObject& cover) {
                                         cover.Add<SpriteRenderer>(Sprite("item-coin"));
                                         cover.Add<ExpandingWildSymbol>().winObjectTemplate = {"Glow",
                                                                                               [](SceneObject&) {}};
                                     }};
    Plan({0, 1, 0});
    ASSERT_TRUE(Spin());
    ASSERT_EQ(feature.Covers().size(), 1U);
    const Ref<ExpandingWildSymbol> cover = feature.Covers()[0];
    const Ref<SlotSymbol> covered = slot->slotGroupsBeh[1]->rayCasters[0]->Symbol();
    Wait(0.5f);
    EXPECT_EQ(cover->Object().LocalScale(), Vec3(1));
    // The event is raised by hand on a symbol of the covered reel. The cover answers with its own
    // win object and hides its picture, and it undoes both when that symbol's win object is
    // destroyed.
    covered->WinShowEvent(*covered);
    EXPECT_TRUE(cover->WinObject());
    EXPECT_FALSE(cover->Object().Get<SpriteRenderer>()->IsEnabled());
    covered->DestroyWinObject();
    EXPECT_FALSE(cover->WinObject());
    EXPECT_TRUE(cover->Object().Get<SpriteRenderer>()->IsEnabled());
    // These stops bring no cover, so the one from the spin before must be gone.
    Plan({0, 0, 0});
    ASSERT_TRUE(Spin());
    EXPECT_FALSE(cover);
}

TEST_F(SmallParts, ACurvedTileIsNarrowerFarFromTheMiddleOfItsReel) {
    Template curved{"Curved", [](SceneObject& tile) {
                        tile.Add<SpriteRenderer>(Sprite("item-coin"));
                        tile.Add<IconSpriteDeformerMesh>().effect = 2;
                    }};
    SceneObject& reel = SceneObject::Create("Reel");
    reel.Add<SlotGroupBehavior>();
    SceneObject& middle = curved.Instantiate(reel);
    SceneObject& far = curved.Instantiate(Vec3(0, 3, 0), glm::identity<Quat>(), reel);
    Step();
    // Gives half the width of a tile, since x is measured from the tile's middle. The widest row
    // decides, so a narrow result means that every row is narrow.
    const auto width = [](const SceneObject& tile) {
        float widest = 0;
        for (const Vertex& vertex : tile.Get<MeshRenderer>()->Mesh.vertices) {
            widest = std::max(widest, vertex.position.x);
        }
        return widest;
    };
    EXPECT_FALSE(middle.Get<SpriteRenderer>());
    const float halfWidth = Sprite("item-coin").Size().x / kWorldPixelsPerUnit / 2;
    // At 3 units from the middle, with an effect of 2, even the widest row has lost a full fifth
    // of its width.
    EXPECT_FLOAT_EQ(width(far), halfWidth * 0.8f);
    EXPECT_GT(width(middle), halfWidth * 0.9f);
}

TEST_F(SmallParts, ACurvedTileKeepsItsRenderersSizeAndMaskAndShowsItsSymbolsIcon) {
    Template sized{"Sized", [](SceneObject& tile) {
                       auto& renderer = tile.Add<SpriteRenderer>(Sprite("item-coin"));
                       // The set size replaces the sprite's own, so half the width is 1.5 before
                       // the curve, and 1.5 * 0.99 = 1.485 at the widest row.
                       renderer.Size = Vec2(3);
                       renderer.Masking = Masking::InsideMasks;
                       tile.Add<IconSpriteDeformerMesh>();
                       tile.Add<SlotSymbol>();
                   }};
    SceneObject& reel = SceneObject::Create("Reel");
    reel.Add<SlotGroupBehavior>();
    SceneObject& tile = sized.Instantiate(reel);
    Step();
    const MeshRenderer& mesh = *tile.Get<MeshRenderer>();
    EXPECT_EQ(mesh.Masking, Masking::InsideMasks);
    float widest = 0;
    for (const Vertex& vertex : mesh.Mesh.vertices) {
        widest = std::max(widest, vertex.position.x);
    }
    // The rows nearest the middle lie half a cell of three from it, a twentieth of the default effect's reach.
    EXPECT_NEAR(widest, 1.5f * (1 - 0.2f * 0.05f), 1e-4f);
    // The new icon has to reach the mesh renderer that was fetched above, which draws the tile in
    // place of the sprite renderer.
    tile.Get<SlotSymbol>()->SetIcon(SlotIcon(Sprite("slot-cherry"), {}, false), 0);
    EXPECT_EQ(mesh.Sprite, Sprite("slot-cherry"));
}

} // namespace
} // namespace palq::slot
