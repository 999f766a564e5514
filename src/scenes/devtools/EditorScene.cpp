/*
 * Lays out the level editor: palette, grid field, file controls, summary, spawn panels and a
 * question box. EditTileSystem is the centre of it. The buttons call its methods, and it answers
 * through OnTextInfo, OnReport and OnAsk, which the builders here connect to labels and to the
 * question box. The editor must have its settings before the file controls are built, because they
 * show the current set and level from them.
 */
#include "scenes/devtools/EditorScene.hpp"

#include "devtools/editor/EditTile.hpp"
#include "devtools/editor/EditTileSystem.hpp"
#include "devtools/editor/SpawnKinds.hpp"
#include "devtools/editor/SpawnUIController.hpp"
#include "engine/core/Strings.hpp"
#include "engine/render/Art.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/settings/ProjectSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/match/board/PanelModel.hpp"
#include "scenes/match/LayerTemplates.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

/// On the screen; the cells themselves are laid out a little larger.
constexpr float kCell = 68;
// Half the grid's width: with nine cells, 68 * 9 / 2 = 306.
constexpr float kHalfGrid = kCell * kBoardSize / 2;
constexpr float kGridY = -14;
constexpr float kSideX = 480;
constexpr Vec2 kSideSize{312, 704};
/// Wider than the other side, for five buttons abreast, and so a little nearer to the screen's edge.
constexpr float kPaletteX = 6 - kSideX;
// 328 wide, so the card reaches from -638 to -310 and ends 4 short of the grid's left edge at
// -306.
constexpr Vec2 kPaletteSize = kSideSize + Vec2(16, 0);
constexpr int kSpawnPanelDepth = 40;
/// Across its lines of toggles.
constexpr float kSpawnPanelBreadth = 336;

/// By kSpawnKinds.
constexpr std::array kSpawnIcons{
    "goal-random-piece", "piece-food-strawberry-cake", "piece-spiral",          "piece-donut", "goal-time-bomb",
    "goal-fire-bomb",    "piece-mystery-purple",       "piece-chameleon-green", "goal-key",    "piece-clam-3"};

/// A line of nine toggles for each kind, in line with the grid's columns or rows. `across` leads from one kind to the
/// next, and `along` from one toggle to the next.
SpawnUIController& AddSpawnPanel(SceneObject& stage, const std::string& name, Vec2 across, Vec2 along, float length) {
    constexpr float kKindPitch = 30;
    // The middle of the row of kinds, which may fall between two. With ten kinds it is 4.5, so
    // they lie from -135 to 135 in steps of 30.
    constexpr float kMiddleKind = (kSpawnKinds.size() - 1) / 2.0f;
    SceneObject& panel = AddPanel(stage, name, kSpawnPanelDepth).Object();
    panel.SetLocalPosition({0, kGridY, 0});
    // The card is moved 14 against the line of toggles to take in the icons at its start. For the
    // rows this is 14 upwards, which cancels kGridY and centres the card on the palette. The
    // absolute values are needed because a direction can be negative and a size can't.
    AddCard(panel, along * -14.0f, glm::abs(across) * kSpawnPanelBreadth + glm::abs(along) * length);

    for (std::size_t kind = 0; kind < kSpawnKinds.size(); ++kind) {
        SceneObject& group =
            AddGroup(panel, kSpawnKinds[kind].group, across * kKindPitch * (static_cast<float>(kind) - kMiddleKind));
        // The icon stands 8 outside the grid's edge, at -314 along the line, before the first
        // toggle.
        AddIcon(group, kSpawnIcons.at(kind), along * (-kHalfGrid - 8), kKindPitch);
        for (int line = 0; line < kBoardSize; ++line) {
            const Vec2 at = along * (kCell * (static_cast<float>(line) + 0.5f) - kHalfGrid);
            AddCheckBox(group, fmt::format("{} {} {}", kSpawnKinds[kind].group, name, line), at, kKindPitch);
        }
    }
    return panel.Add<SpawnUIController>();
}

/// The two panels would cover each other's first toggles, so opening one puts the other away.
void AddSpawnButton(SceneObject& side, SpawnUIController& panel, SpawnUIController& other, const char* name, float x) {
    constexpr float kSignSize = 40;
    const Callback<> toggle{&panel, [&panel, &other] {
                                // The panel's state before the click decides. If it is minimized,
                                // this click opens it and the other has to go. If it is open, the
                                // click closes it and the other is left alone.
                                if (panel.Minimize) {
                                    other.SetToggle(true);
                                }
                                panel.Toggle();
                            }};
    // The caption starts empty and belongs to the controller from here on, which has the label to
    // write its sign on.
    panel.ToggleButtonText = AddPillButton(side, name, Hue::Blue, "", {x, 30}, toggle, {96, 56}).label;
    panel.ToggleButtonText->Style.size = kSignSize;
    AddLabel(side, fmt::format("{} spawns", name), Caption(19), {x, 70});
}

void AddSpawnPanels(SceneObject& stage, SceneObject& side, EditTileSystem& editor) {
    // Open, the columns' panel comes down as far as the sides reach up, and the rows' covers the palette.
    constexpr float kGridLength = 2 * kHalfGrid + 56;
    SpawnUIController& columns = AddSpawnPanel(stage, "X", {0, -1}, {1, 0}, kGridLength);
    // The lower position comes first. Open, the centre is at (704 - 336) / 2 = 184, which puts the
    // card's top at 184 + 168 = 352, level with the top of the sides. At 560 it is away.
    columns.Vertical = {(kSideSize.y - kSpawnPanelBreadth) / 2, 560};
    editor.X = columns.Object();

    SpawnUIController& rows = AddSpawnPanel(stage, "Y", {1, 0}, {0, -1}, kPaletteSize.y);
    // Here the first position is the one that is away. Open, the centre is at -474 + (336 - 328) /
    // 2 = -470, so the left edge is at -638, the same as the palette's.
    rows.Horizontal = {-840, kPaletteX + (kSpawnPanelBreadth - kPaletteSize.x) / 2};
    editor.Y = rows.Object();

    AddSpawnButton(side, columns, rows, "Column", -68);
    AddSpawnButton(side, rows, columns, "Row", 68);
}

void AddFileControls(SceneObject& side, EditTileSystem& editor) {
    AddLabel(side, "Set", Caption(20), {-68, 316});
    AddLabel(side, "Level", Caption(20), {68, 316});
    ui::TextField& set = AddTextField(side, "Set", {-68, 274}, 124);
    set.SetText(editor.ProjectSettings->EditingDataSet);
    ui::TextField& level = AddTextField(side, "Level", {68, 274}, 124);
    level.SetText(fmt::to_string(editor.ProjectSettings->EditingLevel));
    level.DigitsOnly = true;
    level.MaxLength = 5;

    // The fields are read when the button is pressed, not now. Text that is no number, such as an
    // empty field, counts as level 0. The load goes through AskAndLoad, so unsaved work can be
    // asked about first.
    const Callback<> load{
        &editor, [&] { editor.AskAndLoad(editor.Location(), set.Text(), ParseInt(level.Text()).value_or(0)); }};
    AddPillButton(side, "Load", Hue::Orange, "Load", {-68, 204}, load, {132, 64});
    AddPillButton(side, "Reload", Hue::Orange, "Reload", {68, 204}, {&editor, &EditTileSystem::ReLoadLevel}, {132, 64});
    AddPillButton(side, "Save", Hue::Green, "Save", {0, 134}, {&editor, &EditTileSystem::Save}, {268, 68});
}

void AddSummary(SceneObject& side, EditTileSystem& editor) {
    AddWell(side, {0, -168}, {272, 324});
    TextStyle style = OnCream(21, TextAlign::Left);
    style.anchor = TextAnchor::Top;
    ui::Label& summary = AddLabel(side, "", style, {0, -168}, {244, 300});
    // The label owns the callback, and the editor sends the whole text anew each time.
    editor.OnTextInfo.Add({&summary, [&summary](const std::string& text) { summary.Text = text; }});
}

void AddReportLine(SceneObject& stage, EditTileSystem& editor) {
    ui::Label& line = AddLabel(stage, "", {}, {0, 330}, {640, 50});
    const auto show = [&line](const std::string& text, bool failed) {
        line.Text = text;
        // This replaces the whole style, so markup has to be switched off again after it.
        // Otherwise a report could have parts of its text taken as tags.
        line.Style = OnColor(failed ? Hue::Red : Hue::Green, 28);
        line.Style.markup = false;
    };
    editor.OnReport.Add({&line, show});
}

/// Over everything else, and hidden until the editor asks whether to drop unsaved work.
void AddQuestion(SceneObject& stage, EditTileSystem& editor) {
    constexpr int kOverEverything = 100;
    constexpr Vec2 kCardSize{600, 300};
    constexpr Vec2 kButtonSize{236, 64};
    SceneObject& box = AddPanel(stage, "Question", kOverEverything).Object();
    AddDimmer(box);
    AddCard(box, {}, kCardSize);
    ui::Label& question = AddLabel(box, "", OnCream(26), {0, 46}, {540, 150});
    // Holds what to do if the user agrees. It is shared because it has to outlive this function:
    // OnAsk writes it, and the red button calls it.
    const auto answer = std::make_shared<Callback<>>();
    AddPillButton(box, "Drop changes", Hue::Red, "Drop them", {-132, -90},
                  {&question,
                   [&box, answer] {
                       // The box goes away before the agreed action starts.
                       box.SetActive(false);
                       (*answer)();
                   }},
                  kButtonSize);
    AddPillButton(box, "Keep editing", Hue::Green, "Keep editing", {132, -90},
                  {&question, [&box] { box.SetActive(false); }}, kButtonSize);
    box.SetActive(false);
    // Assigned and not added, so there is one place that answers. The text and the action are set
    // before the box is shown, and each question replaces the action left from the last one.
    editor.OnAsk = {&question, [&box, &question, answer](const std::string& text, const Callback<>& agreed) {
                        question.Text = text;
                        *answer = agreed;
                        box.SetActive(true);
                    }};
}

void AddPalette(SceneObject& stage) {
    SceneObject& card = AddCard(stage, {kPaletteX, 0}, kPaletteSize).Object();
    // Five buttons at a pitch of 60 reach from -120 to 120, so this origin centres them. It lies
    // 48 below the card's top edge.
    BuildTilePalette(AddGroup(card, "Palette", {-120, 304}));
    AddLabel(card,
             "Left button: paint. Right: erase, or more of a tool. Faded: random colour. Wheel: turn a belt's end. "
             "Ctrl+wheel: warp id.",
             Caption(18), {0, -280}, {284, 96});
}

} // namespace

void BuildEditorScene(SceneObject& root) {
    const auto& settings = PerRun<SettingsAssets>();
    Screen::SetBackdrop({.color = Color::Hex(0x2e3068)});
    Art::Preload("board");
    Art::Preload("ui");

    // The layer model is built and set up first, with its templates in place before Setup runs.
    auto& layers = root.AddChild("Layers").Add<PanelModel>();
    layers.List_Panel = LayerTemplates(nullptr);
    layers.Setup();

    auto& editor = root.AddChild("Editor").Add<EditTileSystem>();
    // Has to come before AddFileControls, which reads the set and level through this reference.
    editor.ProjectSettings = settings.Project;
    editor.ApplicationSettings = settings.Application;
    editor.Game = settings.Game;
    editor.EditTileTemplate = EditTileTemplate();

    SceneObject& stage = AddStage(root, "Screen", 0).root;
    // The field's origin is the grid's top left corner, at (-306, 292), because the cells are laid
    // out right and down from there.
    editor.EditorField = AddGroup(stage, "Field", {-kHalfGrid, kGridY + kHalfGrid});
    // Brings a cell from its own size to 68 on the screen, in step with the spawn toggles that are
    // placed by kCell.
    editor.EditorField->SetLocalScale(kCell / EditTile::kSize);
    AddPalette(stage);
    AddReportLine(stage, editor);

    SceneObject& side = AddCard(stage, {kSideX, 0}, kSideSize).Object();
    AddFileControls(side, editor);
    AddSummary(side, editor);
    AddSpawnPanels(stage, side, editor);
    AddQuestion(stage, editor);
}

} // namespace palq
