#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/core/level/TutorialInfoData.hpp"

namespace palq {

namespace ui {
class Grid;
class Label;
} // namespace ui

class BoolVariable;
class GameEvent;
class MatchModel;
class TutorialSetting;
class UIMask;

/// Runs the tutorial pages of a level. Each dims the screen but for its targets, says its text, and ends with the next
/// button, the player's swap or an action of the game.
class TutorialViewModel : public Component {
public:
    using Pages = std::vector<TutorialInfoData>;

    static inline Ref<TutorialViewModel> Instance;

    // Set by the scene.
    Ref<BoolVariable> Visibility;
    Ref<palq::TutorialSetting> TutorialSetting;
    /// Ends the page.
    Ref<GameEvent> NextCommand;
    /// Skips the rest.
    Ref<GameEvent> EndCommand;
    /// These two come for each page.
    Ref<GameEvent> OnTutorialStartEvent;
    Ref<GameEvent> OnTutorialEndEvent;
    Ref<GameEvent> OnTutorialSkipEvent;
    /// The parent of the masks, in the middle of the screen.
    Ref<SceneObject> Root;
    Ref<SceneObject> Finger;
    /// For pins.
    Ref<SceneObject> Arrow;
    Ref<SceneObject> BoardArrow;
    Ref<SceneObject> TalkBox;
    Ref<ui::Label> TalkLabel;
    Ref<SceneObject> Character;
    Ref<SceneObject> Btn_Next;
    Ref<SceneObject> Btn_Skip;
    float CharacterRelativePositionX = 149.3f;
    Ref<ui::Grid> ButtonContainer;
    Template PF_Mask;

    bool IsPlayingTutorial = false;

    /// In the data set of the latest start. To ask about a level that is being loaded, name its set.
    bool HasTutorial(int level) const { return HasTutorial(setName, level); }
    bool HasTutorial(const std::string& dataSet, int level) const;
    /// False when the level has no page in that range.
    bool StartTutorial(const std::string& dataSet, int level, int startPage, int endPage);
    /// Shows the next page, or ends the tutorial after the last.
    void StartTutorialPage(const Pages& pages);
    void EndTutorialPage();
    void RestartTutorial();
    /// Leaves nothing of the tutorial for the next match. Unlike a skip, it tells nobody.
    void EndWithMatch();

    /// Throws when there is no such page.
    const TutorialInfoData& GetTutorialInfo(int stage, int page) const;
    static void SetBtnPostion(SceneObject& obj, int index);

    /// A page with a single target ends when that is tapped.
    void TargetTapped();
    /// Whether a point of the world lies in the hole over a target that is to be touched.
    bool IsOpenAt(Vec2 worldPoint) const;

private:
    /// A target that has been moved towards the viewer.
    struct Lifted {
        Ref<SceneObject> object;
        float restZ = 0;
        float liftedZ = 0;
    };

    void OnCreate() override;

    void Skip();
    void Finish();
    Routine Co_EndTutorialPage();
    bool IsBoardAtRest() const;
    void ResetTutorialElements(bool keepPages);
    void UnblockBoard();

    // One page (TutorialPage.cpp)

    void Tutorial_Set(const TutorialInfoData& page);
    void SlideTalkBoxIn(const TutorialInfoData& page) const;
    void PlaceCharacter(CharacterPosition position) const;
    /// False when a cell that is to be touched holds no piece.
    bool UncoverCells(const TutorialInfoData& page);
    void UncoverPins(const TutorialInfoData& page);
    /// `cornerRadius` is that of the spotlight on it.
    void AddMask(const Rect& hole, float cornerRadius);
    void Lift(SceneObject& target, float distance);
    void LowerTargets();
    void ShowFinger();
    void ShowButtons();
    void ShowSkipButton() const;
    bool IsLastPage() const { return currentPage >= std::ssize(totorialPages); }

    Pages totorialPages;
    /// The index of the page that comes next.
    int currentPage = 0;
    std::optional<TutorialInfoData> currentPageData;
    std::vector<Ref<UIMask>> List_Mask;
    /// The holes over the targets that are to be touched, in the space of Root.
    std::vector<Rect> touchHoles;
    /// What the finger points at, likewise.
    std::vector<Vec2> touchPoints;
    std::vector<Lifted> lifted;
    std::string setName;
    Ref<MatchModel> MatchMgr;
    Tween Finger_Seq;
    RoutineHandle endingPage;
    float originalCharPosY = 0;
    bool blocksBoard = false;
};

} // namespace palq
