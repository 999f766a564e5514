#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/level/OutcomeWeights.hpp"
#include "game/match/board/SpawnPacing.hpp"

namespace palq {

class ApplicationSettings;
class Board;
class DevelopmentSetting;
class GameSettings;
class MatchModel;

struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    Template m_ItemObj;
};

/// The piece factory. It also paces the special kinds that the refill brings in by itself.
class ItemModel : public Component {
public:
    static inline Ref<ItemModel> Instance;

    // Set by the scene.
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<palq::GameSettings> GameSettings;
    Ref<DevelopmentSetting> Development;
    /// The first row of a kind counts.
    std::vector<ItemObj> List_Item;

    /// Empty until the first level starts, and when the data set has no readable file for it.
    std::optional<MysteryData> m_MysteryData;
    std::optional<S_TreeData> m_S_TreeData;

    void Setup();
    /// At the start of each level.
    void Init();
    void Init_ObjectPool_Item();

    /// An active instance under the field, which the caller sets up; empty for a kind without a template.
    Ref<SceneObject> CreateItem(ItemType type);

    // Whether the next piece of `bd` is of the kind. A yes counts the piece, so the caller must make it. `istop` is
    // false for a creator, which needs no spawn line.
    bool IsCreateSpiral(const Board& bd, bool istop);
    bool IsCreateDonut(const Board& bd);
    bool IsCreateClam(const Board& bd, bool istop);
    bool IsCreateTimeBomb(const Board& bd, bool istop);
    bool IsCreateFireTimeBomb(const Board& bd, bool istop);
    bool IsCreateMystery(const Board& bd);
    bool IsCreateChameleon(const Board& bd);
    bool IsCreateKey(const Board& bd, bool istop);

    // After each valid move.
    void Spiral_IntervalApply() { spiral.CountMove(); }
    void Donut_IntervalApply() { donut.CountMove(); }
    void Clam_IntervalApply() { clam.CountMove(); }
    void TimeBomb_IntervalApply() { timeBomb.CountMove(); }
    void FireTimeBomb_IntervalApply() { fireTimeBomb.CountMove(); }
    void Mystery_IntervalApply() { mystery.CountMove(); }
    void Chameleon_IntervalApply() { chameleon.CountMove(); }
    void Key_IntervalApply() { key.CountMove(); }

    // For a piece that was made without asking.
    void Spiral_ItemCreateApply() { spiral.CountPiece(); }
    void Donut_ItemCreateApply() { donut.CountPiece(); }
    void Clam_ItemCreateApply() { clam.CountPiece(); }
    void TimeBomb_ItemCreateApply() { timeBomb.CountPiece(); }
    void FireTimeBomb_ItemCreateApply() { fireTimeBomb.CountPiece(); }
    void Mystery_ItemCreateApply() { mystery.CountPiece(); }
    void Chameleon_ItemCreateApply() { chameleon.CountPiece(); }
    void Key_ItemCreateApply() { key.CountPiece(); }

private:
    void OnCreate() override;

    void LoadWeights();
    const Template* TemplateOf(ItemType type) const;
    bool IsBonusTime() const;

    Ref<MatchModel> MatchMgr;
    SpawnPacing spiral;
    SpawnPacing donut;
    SpawnPacing clam;
    SpawnPacing timeBomb;
    SpawnPacing fireTimeBomb;
    SpawnPacing mystery;
    SpawnPacing chameleon;
    SpawnPacing key;
};

} // namespace palq
