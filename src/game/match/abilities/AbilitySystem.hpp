#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/core/level/Directions.hpp"
#include "game/core/level/ItemType.hpp"

namespace palq {

class BaseCakePanel;
class Board;
class ButterFlyItem;
class EffectSystem;
class FXProjectile;
class GameSettings;
class Item;
class MatchModel;
enum class MissionKind;

/// Carries out the bursts of special pieces, their combinations, the power items and the blasts of big blockers. It
/// removes nothing itself: it asks cells to burst.
///
/// Each `Ability_` entry starts its `Co_` routine here and returns at once. Combinations find their two pieces in
/// Item::Swap_A and Item::Swap_B, and work around the cell of the second.
class AbilitySystem : public Component {
public:
    using Boards = std::vector<Ref<Board>>;

    static inline Ref<AbilitySystem> Instance;

    // Set by the scene.
    Ref<GameSettings> Game;
    /// What the bonus cross takes for each cell beyond the pace of a shot.
    float BC_adddelay = 0.03f;

    // The runner and its shots (AbilitySystem.cpp)

    /// Ends every routine here and lets the Matching step go on. Bursts that were requested, and flights, still end.
    void StopAllAbility();
    /// Ends the flights too, so that nothing is left to act on the next board.
    void CancelAll();

    /// Bursts `board` and the cells beyond it in turn. A `brustTime` of 0 is a frame, and below 0 the usual pace.
    Routine Shot_Dir(Ref<Board> board, SQR_DIR dir, bool jam, float brustTime, ItemType type);
    /// One lane of a blast that is three cells wide.
    Routine BigShot_Dir(Ref<Board> board, SQR_DIR dir, bool jam, ItemType type);
    Routine Co_Shake(float power);
    Routine Co_Shake_Tile(Ref<Board> board, float power);
    static Color ConvertColor(ColorType color);

    // Where a butterfly goes (AbilityTargets.cpp). The lists are appended to, in board order.

    /// The most useful cell to hit; empty when nothing can be hit.
    Ref<Board> GetFlyTargetBoard(bool isJam) const;
    void GetTimeBombTargetBoards(int maxBombCount, Boards& list) const;
    void GetFireTimeBombTargetBoards(int maxBombCount, Boards& list) const;
    void GetCombineBreadTargetBoards(Boards& list) const;
    void GetMissionTargetBoards(MissionKind mskind, Boards& list) const;
    static void GetRemainCakeBoard(const BaseCakePanel& CakePanel_A, Boards& list);

    // One special piece (AbilityBursts.cpp, AbilityButterfly.cpp, AbilityRainbow.cpp)

    void Ability_LineX(Ref<Board> board, ColorType color);
    void Ability_LineY(Ref<Board> board, ColorType color);
    void Ability_Cross(Ref<Board> board, ColorType color);
    /// `complete` is called as the bomb goes off, before its rings burst.
    void Ability_Bomb(Ref<Board> board, Ref<Item> item, int range, Callback<> complete);
    void Ability_BonusCross(Ref<Board> board);
    /// Bursts the four straight neighbours, whatever the range.
    void Ability_BonusBomb(Ref<Board> board, int range);
    /// `combine` is the special piece that it carries, or None.
    void Ability_Butterfly(Ref<Board> bd, ColorType color, ItemType combine);
    /// Bursts one of the level's colours at random.
    void Ability_Rainbow(Ref<Board> board, Callback<> complete);

    // Two special pieces (AbilityCombinations.cpp, AbilityButterfly.cpp, AbilityRainbow.cpp). `complete` finishes the
    // burst of the piece that accepted the combination.

    void Ability_ButterflyButterfly(Ref<Board> bd, ColorType color);
    void Ability_LineXButterfly();
    void Ability_LineYButterfly();
    void Ability_CrossButterfly();
    void Ability_BombButterfly(Ref<Board> board);
    void Ability_LineLine();
    void Ability_CrossLine();
    void Ability_BombLine(ColorType color, Callback<> complete);
    void Ability_BombCross(ColorType color, Callback<> complete);
    void Ability_BombBomb(Ref<Board> board, int range, Callback<> complete);
    void Ability_RainbowNormal(Ref<Board> board, Callback<> complete);
    void Ability_RainbowButterfly(Ref<Board> board);
    void Ability_RainbowLine(Ref<Board> board);
    void Ability_RainbowCross(Ref<Board> board);
    void Ability_RainbowBomb(Ref<Board> board);
    void Ability_RainbowRainbow(Ref<Board> board, Callback<> complete);

    // Power items (AbilityPowerItems.cpp). The caller starts and owns these routines.

    Routine Hammer(Ref<Board> board, Callback<> complete);
    Routine CrossBomb(Ref<Board> board, Callback<> complete);
    /// The cell must hold a coloured piece.
    Routine ColorThunder(Ref<Board> board, Callback<> complete);
    /// Never calls `complete`.
    Routine Bomb(Ref<Board> board, int range, Callback<> complete);

    // The developer's clear and the big blockers (AbilityBlockers.cpp)

    /// Bursts the whole board. Does nothing unless Item::Swap_A and Item::Swap_B are two pieces on it.
    void Ability_Cheat(Ref<Board> board, Callback<> complete = {});
    /// `board` is the cake's top left cell.
    void Ability_CakePanel(Ref<Board> board, Callback<> complete);
    void Ability_JellyFox(Ref<Board> board, int range, Callback<> complete);
    void Ability_Ghost(Ref<Board> board, Callback<> complete, bool iscombine);

private:
    struct LineBlast;
    struct WideBlast;
    struct Flight;
    /// The cells of the swapped pieces, noted before those pieces go back to the pool.
    struct SwappedCells {
        Ref<Board> own;
        Ref<Board> partner;
        Ref<Board> centre;
    };
    using Projectiles = std::vector<Ref<FXProjectile>>;

    static constexpr float kShotSecondsPerCell = 0.08f;
    /// The `brustTime` that asks for the above.
    static constexpr float kUsualPace = -1;
    static constexpr float kLightShake = 0.05f;
    static constexpr float kBombAlpha = 90;
    /// One brightening, or darkening, of a piece that is about to go off.
    static constexpr float kFlashSeconds = 0.14f;
    /// From any cell, this ring reaches the farthest corner.
    static constexpr int kLastRing = 8;

    void OnCreate() override;
    void OnStart() override;

    Routine Shoot(Boards cells, bool jam, ItemType type, float firstPause, float laterPause);
    Projectiles AimProjectiles(const Board& board, std::span<const SQR_DIR> headings, float scale) const;
    static void Launch(const Projectiles& projectiles, ColorType color);
    /// Bursts the cells at once, and spreads jam over them if `source` has any.
    static void BurstRing(const Boards& ring, const Board& source, ItemType type);
    /// As seen from `board`, which is one of the two.
    static SwappedCells CellsOfSwap(const Board& board);
    static void RemoveSwappedPieces();
    void Rumble(std::string_view sound, float power);

    void AppendWhere(Boards& list, const std::function<bool(const Board&)>& test) const;
    void AppendCountdownBoards(ItemType kind, int maxBombCount, Boards& list) const;
    void AppendPriorityGoalBoards(bool isJam, Boards& list) const;
    void AppendOtherGoalBoards(Boards& list) const;
    void AppendFoodPathBoards(Boards& list) const;
    void AppendHittableBoards(Boards& list) const;

    Routine Co_Ability_LineX(Ref<Board> board, ColorType color);
    Routine Co_Ability_LineY(Ref<Board> board, ColorType color);
    Routine Co_Ability_Cross(Ref<Board> board, ColorType color);
    Routine FireLines(Ref<Board> board, ColorType color, LineBlast blast);
    Routine Co_Ability_Bomb(Ref<Board> board, Ref<Item> item, int range, Callback<> complete);
    Routine BlastRings(Ref<Board> board, int range);
    Routine Co_Ability_BonusCross(Ref<Board> board);
    Routine Co_Ability_BonusBomb(Ref<Board> board, int range);

    Routine Co_Ability_Butterfly(Ref<Board> bd, ColorType color, ItemType combine);
    void Fly(const Flight& flight);
    void Arrive(const Flight& flight);
    void Carry(ItemType special);

    Routine BurstColor(Ref<Board> board, Ref<Item> item, ColorType color, Callback<> complete);
    Routine Co_Ability_RainBowColorBrustA(Ref<Board> board, Ref<Item> item, ColorType color, Callback<> complete);
    Routine Co_Ability_RainBowColorBrustB(Ref<Board> board, Ref<Item> item, ColorType color, Callback<> complete);
    /// Has the pieces of that colour burst after `delay`, and answers with them.
    std::vector<Ref<Item>> DoomColor(ColorType color, float delay, const Board& source, float jamDelay) const;
    Routine Co_Ability_RainBowChangeItem(Ref<Board> board, ItemType type);
    Ref<Item> Convert(Board& cell, ItemType type, bool jam) const;
    Routine Co_Ability_RainbowRainbowA(Ref<Board> board, Callback<> complete);
    Routine Co_Ability_RainbowRainbowB(Ref<Board> board, Callback<> complete);
    Routine FireAtEverything(Ref<Board> board, Callback<> complete, bool lasers);
    /// Takes the pair away, bursts all the rest ring by ring, and ends the special effect.
    Routine SweepBoard(SwappedCells cells, Callback<> complete);

    Routine Co_Ability_LineLine();
    Routine Co_Ability_CrossLine();
    Routine Co_Ability_BombLine(ColorType color, Callback<> complete);
    Routine Co_Ability_BombCross(ColorType color, Callback<> complete);
    Routine FireWide(ColorType color, Callback<> complete, WideBlast blast);
    Routine Co_Ability_BombBomb(Ref<Board> board, int range, Callback<> complete);

    Routine Co_Ability_Cheat(Ref<Board> board, Callback<> complete);
    Routine Co_Ability_CakePanel(Ref<Board> board, Callback<> complete);
    Routine Co_Ability_JellyFox(Ref<Board> board, int range, Callback<> complete);
    Routine Co_Ability_Ghost(Ref<Board> board, Callback<> complete, bool iscombine);
    Boards ChooseOwlTargets() const;

    Ref<MatchModel> m_MatchMgr;
    Ref<EffectSystem> m_EffectMgr;
};

} // namespace palq
