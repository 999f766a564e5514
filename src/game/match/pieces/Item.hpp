#pragma once

#include <string_view>
#include <vector>

#include "engine/input/PointerHandler.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/level/MissionType.hpp"
#include "game/match/pieces/ItemDrop.hpp"

namespace palq {

class AbilitySystem;
class Animator;
class Board;
class EffectSystem;
class MatchFrameViewModel;
class MatchModel;
class Renderer;
class SpriteRenderer;

/// A piece's answer to a burst.
struct ItemBrustResult {
    /// False when it survives the hit.
    bool IsDestroy = true;
    /// The hits that it can still take.
    int Durability = 0;
};

/// For a piece with a show of its own when a colour bomb takes it.
class IRainbowBurst {
public:
    virtual ~IRainbowBurst() = default;
    virtual void RainbowBurstEffect() = 0;

    bool isRainbowBurst = false;
};

/// The base of everything that sits in a cell, falls and is swapped. Pieces are pooled, and each use begins with Init.
class Item : public Component, public PointerHandler {
public:
    using Completion = Callback<ItemBrustResult>;

    static constexpr float SerialBrustDelay = 0.05f;
    static constexpr float kUsualDestroySeconds = 0.15f;

    static inline Static<CallbackList<Ref<Item>>> OnItemClick;

    // The one gesture on the board. Its two pieces stay set after the swap, for the combinations to read.
    static inline Ref<Item> Swap_A;
    static inline Ref<Item> Swap_B;
    /// A touch is down on Swap_A, and has not reached a neighbour yet.
    static inline Static<bool> SwitchStart;
    /// The touch has moved onto a second piece.
    static inline Static<bool> SwitchingTouch;

    // Set by the template.
    /// For a coloured piece, one for each colour.
    std::vector<Sprite> List_KindSprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    /// It is hit by the burst of a neighbour, and its own burst hits none.
    bool ArountBrust = false;
    /// Its burst leaves something in the cell, so neither a new special piece nor a fox is put there by bursting it.
    bool HaveNextItem = false;
    Ref<palq::Animator> Animator;

    Ref<MatchModel> m_MatchMgr;
    Ref<MatchFrameViewModel> m_UIMgr;
    Ref<EffectSystem> m_EffectMgr;
    Ref<AbilitySystem> m_AbilityMgr;
    /// All that is seen of the piece stands on or under this renderer's object.
    Ref<SpriteRenderer> m_SpriteRender;

    Ref<Board> m_Board;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    /// Depends on the kind: a bomb's countdown.
    int m_Value = 0;
    /// The partner of the last CombineBrust, and the last one that was not None.
    ItemType m_Conbinetype = ItemType::None;
    ItemType m_CombineType = ItemType::None;
    ItemDrop m_ItemDrop;

    // What its next burst does.
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    /// Seconds from being hidden by its burst to leaving the cell.
    float ItemDestoryTime = kUsualDestroySeconds;
    bool m_SkipBust = false;

    /// It is growing in, and falls wait for that.
    bool m_CreateAnim = false;
    /// The warps that it has passed since the board was last at rest.
    int m_WarpPassCount = 0;
    bool IsDropAnimCheck = false;

    /// With `copy` it stands in for another piece, and keeps the value that it is given.
    virtual void Init(Board& board, ItemType type, ColorType color, int val, bool copy);
    /// Returns it to the pool.
    virtual void Destroy();

    // Bursts

    /// Calls `Complete` once, now or later. `type` is the special piece that causes the burst, or None.
    virtual void Brust(Completion /*Complete*/, ItemType /*type*/) {}
    /// Collects it at the end of its way.
    virtual void Take(Callback<> /*Complete*/) {}
    /// Whether a swap with a piece of that kind is a combination that this piece starts.
    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    /// Starts that combination. None removes the piece without its ability.
    virtual void CombineBrust(ItemType combinetype, Completion Complete);
    virtual int GetDestroyScore(bool /*combo*/) const { return DestoryScore; }
    /// Counts the removed piece toward the goals.
    virtual void MissionApply() {}
    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderS; }

    void SetBrustSound(bool snd) { m_BrustSound = snd; }
    void BonusSkip() { m_SkipBust = true; }

    // Look and colour

    virtual void SetSprite(int index);
    void SetVisible(bool visible);
    /// While it travels, holes, warps and the edge of the board hide it. At rest it may swell over them.
    void SetTravelling(bool travelling);
    void SetColor(ColorType color);
    void SetColorRandom();
    void SetColorRandomOther();
    /// Draws by the level's odds. The colour that danger mode holds back takes part only with `includecrazycolor`.
    ColorType GetColorRandom(bool includecrazycolor) const;
    /// The piece's own colour when no other can be drawn.
    ColorType GetColorRandomOther(bool includecrazycolor) const;
    /// Draws among the first `apperCount` of the level's colours.
    ColorType SelectColorRandom(int apperCount) const;

    // Falling

    /// Moves it to `des`, once it has grown in. `bd` receives it, and is empty for a fall into a warp.
    Routine DropAnim(Vec3 des, bool Create, bool side, Ref<Board> bd, Callback<> onComplete, DROP_DIR drop_Dir);
    /// Counts a side drop. True when it begins a streak.
    bool StartDropAnimCheck();
    void StopDropAnimCheck();

    // Touch (ItemTouch.cpp)

    static void ResetGesture();
    bool CheackNeighbor(const Item& _item) const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerUp(const PointerEvent& event) override;

    bool TakesTouch(const PointerEvent& event) const;
    void CountGoal(MissionType type, MissionKind kind);
    /// For an ability to call when the piece has been used up.
    Callback<> ReportDestroyed(Completion complete);
    /// Reports the piece destroyed after that long, and a frame at least.
    void ReportDestroyedAfter(float seconds, Completion complete);
    /// The flash on a piece that a special piece has hit; nothing for None.
    void ShowBlast(ItemType cause, ColorType color) const;
    /// Its place in a table by colour. A piece without a proper colour logs `complaint` and turns red.
    int ColorIndexOrRed(std::string_view complaint);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    Routine DropAnimCheck();
    Routine ReportLater(float seconds, Completion complete);

    /// Frames without a fall that the streak of side drops still survives.
    int permissibleFrame = 0;
    RoutineHandle streak;
    std::vector<Ref<Renderer>> renderers;
};

} // namespace palq
