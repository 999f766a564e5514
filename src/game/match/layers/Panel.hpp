#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerHandler.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/level/MissionType.hpp"
#include "game/core/level/PanelType.hpp"

namespace palq {

class Board;
class SpriteRenderer;

/// The base of every layer of a cell: floors, blockers, cages and markers. Layers are pooled, and each use begins with
/// Init.
class Panel : public Component, public PointerHandler {
public:
    /// Told whether the hit counted, and by which layer.
    using Completion = Callback<bool, Ref<Panel>>;

    static constexpr float kUsualDestroySeconds = 0.25f;

    // Set by the template.
    /// For most kinds, one for each defence from 1 up.
    std::vector<Sprite> List_Sprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    /// Whether the cell may hold a piece, and what that piece may do.
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    /// The board may hit it. Off for every kind whose Brust does not answer.
    bool PanelBrust = true;
    bool PanelDestroy = true;
    /// The burst of a neighbour hits it too.
    bool ArountBrust = true;
    /// Its cell still counts for goals that cover the board.
    bool TogetherMission = true;

    Ref<SpriteRenderer> m_SpriteRender;
    /// For a layer that covers several cells, the top left one.
    Ref<Board> m_Board;
    PanelType m_PanelType{};
    /// The hits left. Below 0 it takes none.
    int Defence = 1;
    /// Depends on the kind: a warp's pair, a relic's anchor cell.
    int Value = 0;
    /// Seconds from a hit to its goal report.
    float PanelDestoryTime = kUsualDestroySeconds;

    virtual void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo);
    /// A hit, from the burst in `arroundRoot` or, when that is empty, a direct one. The layer answers once, now or
    /// later, and the board removes it if the hit counted and its defence is 0 by then.
    virtual void Brust(Ref<Board> /*arroundRoot*/, Completion /*Complete*/) {}
    /// It has appeared in the middle of play.
    virtual void Create() {}
    /// Counts a hit toward the goals.
    virtual void MissionApply() {}
    /// Leaves the sprite as it is when there is none for that defence.
    virtual void SetSprite(int def);
    /// A creator has fed a piece.
    virtual void AddAction() {}
    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderN; }

    void SetVisible(bool visible);

protected:
    void OnCreate() override;
    void OnDisable() override;

    void CountGoal(MissionType type, MissionKind kind);
    Vec3 CellPosition() const;
    /// For the kinds whose defence names a colour, or asks for one of the level's at random.
    static ColorType ColorOfDefence(int def);

private:
    void OnPointerDown(const PointerEvent& event) override;
};

/// A layer on which a hit has no effect.
class InertPanel : public Panel {
public:
    void Brust(Ref<Board> /*arroundRoot*/, Completion Complete) override { Complete(false, this); }
};

/// A layer that loses one defence with each hit, and shows how much is left.
class WearingPanel : public Panel {
public:
    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Ref<Board> arroundRoot, Completion Complete) override;

private:
    /// The kind's own part of a hit, after the defence has gone down and before the answer.
    virtual void OnHit() = 0;
};

} // namespace palq
