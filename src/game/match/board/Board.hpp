#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/core/level/Directions.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/level/PanelType.hpp"
#include "game/match/rules/MatchDefines.hpp"

namespace palq {

class BottleCagePanel;
class ConveyerBeltPanel;
class FoodArvPanel;
class GameSettings;
class GravityDisplayer;
class HunterArvPanel;
class Item;
class ItemModel;
class MatchModel;
class Panel;
class PanelOrderSettings;
class RingPanel;
struct ItemBrustResult;
struct LevelData;

/// One cell of the 9x9 grid: a floor tile, a stack of layers, at most one piece, and the busy flags through which the
/// turn steps see what is still moving. Y grows downward.
class Board : public Component {
public:
    using List = std::vector<Ref<Board>>;

    // The running level's cells and layers of each kind that a turn step looks after.
    static inline Static<List> m_ListMagicColorBoard;
    static inline Static<std::vector<Ref<BottleCagePanel>>> m_ListBottlePanel;
    static inline Static<std::vector<Ref<RingPanel>>> m_ListRingPanel;
    static inline Static<std::vector<Ref<Panel>>> m_ListWarpPanel;
    static inline Static<std::vector<Ref<FoodArvPanel>>> m_ListFoodArvPanel;
    static inline Static<std::vector<Ref<Panel>>> m_ListBearStartPanel;
    static inline Static<std::vector<Ref<ConveyerBeltPanel>>> m_ListConveyerBeltPanel;
    static inline Static<std::vector<Ref<HunterArvPanel>>> m_ListHunterArvPanel;
    /// The number of warp entrances, which is also how often a piece may warp before the board settles.
    static inline Static<int> m_WarpCount;
    /// While it is set, pieces that enter the board take their colours from the front of List_Seed.
    static inline Static<bool> isTutorialSeed;
    static inline Static<std::vector<ColorType>> List_Seed;

    // Set by the template.
    Ref<PanelOrderSettings> PanelOrder;
    Ref<palq::GameSettings> GameSettings;

    Ref<MatchModel> MatchMgr;
    Ref<ItemModel> ItemMgr;
    int X = 0;
    int Y = 0;
    std::shared_ptr<palq::LevelData> LevelData;

    /// The floor tile, which is no part of the stack.
    Ref<Panel> m_DefaultPanel;
    /// The stack, lowest layer first.
    std::vector<Ref<Panel>> m_ListPanel;
    Ref<FoodArvPanel> m_FoodArrive;
    Ref<HunterArvPanel> m_HunterArrive;
    Ref<Item> m_Item;
    /// The piece that a belt has lifted off this cell.
    Ref<Item> CoveyerItem;
    Ref<GravityDisplayer> m_GravityDisplayer;

    bool m_IsCreatorEmpty = false;
    bool m_IsCreatorFood = false;
    bool m_IsCreatorSprial = false;
    bool m_IsCreatorTimeBomb = false;
    bool m_IsCreatorFireTimeBomb = false;
    bool m_IsCreatorFoodSprial = false;
    bool m_IsCreatorFoodTimeBomb = false;
    bool m_IsCreatorSprialTimeBomb = false;
    bool m_IsCreatorKey = false;
    bool m_IsCreatorKeyFood = false;
    bool m_IsCreatorKeyTimeBomb = false;

    /// Pieces leave through this cell and come back at m_WarpOutBoard.
    bool m_IsWarpInBoard = false;
    Ref<Board> m_WarpOutBoard;
    bool m_IsWarpOutBoard = false;
    Ref<Board> m_WarpInBoard;

    bool m_IsConveyerBeltBoard = false;
    bool m_IsCakeBoard = false;
    bool m_IsJamBoard = false;
    bool m_IsRingBoard = false;
    bool m_IsIceCageBoard = false;
    bool m_IsLollyCageBoard = false;
    bool m_IsCombineBoard = false;

    /// What the piece becomes when its burst completes.
    ItemType m_NextItemType = ItemType::None;
    /// Part of a match that has been found and not yet burst.
    bool m_isMatchBrust = false;
    /// Changed since the last search for matches.
    bool m_MatchingCheck = false;
    /// The piece is being burst or taken.
    bool m_ItemBrusting = false;
    /// A layer has just been hit, and the stack takes no other hit yet.
    bool m_PanelBrusting = false;
    /// The layer hits that have not completed.
    int m_PanelBrusting_Ctn = 0;
    /// A piece is falling into the cell.
    bool m_DropAnim = false;

    /// The level has a refill pass start here.
    bool isListDrop = false;
    /// The sides from which the cell may receive pieces.
    std::vector<DROP_DIR> PossibleDrop_Dirs;
    int SeleteDropIndex = 0;
    /// The diagonal that a side drop tries first.
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;

    // Neighbours (Board.cpp). Each is empty beyond the edge of the grid.

    int Index() const { return MatchDefines::IndexOf(X, Y); }
    bool Equals(const Board& bd) const { return X == bd.X && Y == bd.Y; }
    Vec3 GetBoardPos() const { return Object().Position(); }

    const Ref<Board>& Neighbor(SQR_DIR dir) const { return neighbors.at(ToInt(dir)); }
    const Ref<Board>& Neighbor(DROP_DIR dir) const;
    /// 0 to 3 are top, bottom, right and left.
    const Ref<Board>& Neighbor(int side) const;
    const Ref<Board>& Top() const { return Neighbor(SQR_DIR::TOP); }
    const Ref<Board>& Bottom() const { return Neighbor(SQR_DIR::BOTTOM); }
    const Ref<Board>& Left() const { return Neighbor(SQR_DIR::LEFT); }
    const Ref<Board>& Right() const { return Neighbor(SQR_DIR::RIGHT); }
    const Ref<Board>& TopLeft() const { return Neighbor(SQR_DIR::TOPLEFT); }
    const Ref<Board>& TopRight() const { return Neighbor(SQR_DIR::TOPRIGHT); }
    const Ref<Board>& BottomLeft() const { return Neighbor(SQR_DIR::BOTTOMLEFT); }
    const Ref<Board>& BottomRight() const { return Neighbor(SQR_DIR::BOTTOMRIGHT); }

    /// The square that reaches `range` cells out, row by row.
    List GetBoardAround(int range, bool onlyboundary) const;
    /// The same around the 2x2 block whose top left cell this is.
    List GetBoardAround2X2(int range, bool onlyboundary) const;
    /// This cell and those beyond it, up to the edge or, when `rimit` is positive, that many in all.
    List GetBoardDir(SQR_DIR dir, int rimit);

    // The flow (Board.cpp)

    DROP_DIR Drop_Dir() const { return PossibleDrop_Dirs.at(SeleteDropIndex); }
    void SetDrop_Dir(DROP_DIR dir);
    bool HasSeveralDropDirs() const { return PossibleDrop_Dirs.size() > 1; }
    /// The present source.
    const Ref<Board>& Drop() const { return Neighbor(Drop_Dir()); }
    /// One entry for each possible direction, empty ones too.
    List Drops() const;
    const Ref<Board>& RealDrop() const { return m_IsWarpOutBoard ? m_WarpInBoard : Drop(); }
    const Ref<Board>& DropLeft() const;
    const Ref<Board>& DropRight() const;
    /// The neighbours that draw their pieces from this cell.
    List DropReference() const;
    /// The same, but through fixed cells too, and without empty creators.
    List GravityReference() const;

    /// The unit vector towards the source.
    Vec3 GetDropVector() const;
    /// One cell downstream, and just behind the board.
    Vec3 GetWarpDropVector() const;
    /// Turns something that is drawn for downward gravity to this cell's.
    void SetDropRotation(SceneObject& object) const;
    /// The local place of a marker on the downstream edge, or with `rotate` on the upstream one.
    Vec3 GetDropPanelPostion(PanelType type, bool rotate, float offsetX, float offsetY) const;

    // What the piece and the layers allow (BoardPredicates.cpp). The `IsNow` forms mind the busy flags too.

    bool IsItemExist() const;
    bool IsItemMatch() const;
    bool IsItemSwitch() const;
    bool IsItemDrop() const;
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;
    /// Whether a piece of that kind is present.
    bool Holds(ItemType type) const;

    bool IsPanelItemExist() const;
    bool IsPanelItemDrop() const;
    bool IsPanelItemMatch() const;
    bool IsPanelItemSwitch() const;
    bool IsPanelItemBrust() const;
    bool IsPanelAllBrust() const;
    bool IsPanelDestory() const;
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    /// A layer holds the piece in place.
    bool IsPanelCage() const;
    bool IsPanelNeverMission() const;
    /// A layer neither holds a piece nor ever goes away.
    bool IsPanelFixed() const;
    bool IsPanelBrustDestroy() const;
    bool IsNowPanelBrust() const;
    bool IsHole() const { return HasPanel(PanelType::Default_Empty); }

    /// The cell wants a piece.
    bool IsNowItemEmpty() const;
    bool IsNowItemMatch() const;
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    bool IsNowItemBrust() const;
    bool IsNowPanelBrustDestroy() const;
    bool IsNowBoardBrust() const;
    /// The piece may leave the cell now.
    bool IsNowItemDrop() const;
    /// Pieces can flow through the cell.
    bool IsCondItemDrop() const;
    /// Something is bursting in the cell or falling into it.
    bool IsBusy() const { return m_ItemBrusting || m_PanelBrusting_Ctn > 0 || m_DropAnim; }

    bool HasPanel(PanelType type) const;
    /// The lowest layer of that kind.
    Ref<Panel> GetPanel(PanelType type) const;
    /// The lowest layer that is a T.
    template <class T>
    Ref<T> GetPanel() const {
        for (const Ref<Panel>& panel : m_ListPanel) {
            if (Ref<T> found = panel.As<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    Ref<ConveyerBeltPanel> GetConveyerBeltPanel() const;

    // Matches (BoardMatches.cpp). A list of matches never holds the cell that was asked.

    /// Appends the unbroken run of that colour that begins next to this cell, nearest first.
    void FindMatches_Dir_Recursive(ColorType color, List& list, SQR_DIR dir) const;
    /// The length of that run. Sets `jam` when one of its cells has jam.
    int FindMatches_Dir_Recursive(ColorType color, SQR_DIR dir, bool& jam) const;
    bool CheckColorMatch(ColorType color, SQR_DIR dir) const;
    /// These three need a piece in the cell, and leave the list empty when there is no match.
    void FindMatchesHorizontal(List& listx) const;
    void FindMatchesVertical(List& listy) const;
    void FindMatchesSquare(List& listsquare) const;
    /// All three shapes in one list, which is valid until this cell is asked again.
    const List& FindMatchesAround(int matches);

    // Refill (BoardGravity.cpp, BoardSpawns.cpp)

    /// Refills this cell and those upstream of it; `pb` is the cell that asks. True when a piece is on its way.
    bool GravityDropItemRow(const Board* pb = nullptr);
    /// The cell that the next piece comes from, across holes and warps; empty at the top of a flow.
    Ref<Board> GetDropBoard() const;
    Ref<Board> GetTopBoard() const;
    void ItemDrop(Board& drop, bool side);
    void ItemDropAnim(bool create, bool side);
    /// The diagonal source from which `bd` could take a piece now.
    Ref<Board> SideDrop(const Board& bd);
    /// Whether `side` is a source of one of this cell's sources.
    bool IsCheckDropLine(const Board& side) const;
    /// True when no cell downstream is waiting for this one's piece.
    bool CheckLastDrop() const;
    /// Picks the next direction of `drop`, or of this cell when that is empty.
    void ChangeDropDir(Ref<Board> drop = {});
    void ItemDropPause();

    void WarpOutItemCreate(Board& top);
    void WarpInItemDestroy(Board& top);
    static void WarpPanelDestroy(Board& warpInBoard);
    static void DisableWarpDrop(Board& board);

    /// These three answer whether a piece came.
    bool TopSpawnItem();
    bool CreatorSpawnItem(Board& top);
    bool CreatorSpawnItem_Side(const Board& side);
    /// A yes counts the piece, so the caller must make it.
    bool IsCreateSpiral();
    bool IsCreateDonut();
    bool IsCreateClam();
    bool IsCreateTimeBomb();
    bool IsCreateFireTimeBomb();

    // Bursts (BoardBursts.cpp, BoardJam.cpp)

    /// Bursts the piece after `delay`, or hits the top layer when the piece cannot burst. With `rangebrust` the cell
    /// stays free during the delay. `type` is the special piece that causes it, or None.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore, ItemType type);
    /// Combines the piece with a partner of that kind; None removes it without its ability.
    void CombineBrust(ItemType combinetype);
    /// Collects the piece.
    void Take();
    void AroundBrust();
    /// `arroundRoot` is the neighbour whose burst hits from the side; empty for a direct hit.
    void PanelBrust(Ref<Board> arroundRoot = {});
    /// Shows the points of a burst as one number, once both piece and layer have reported.
    void ShowSore_Init(Board& db, ColorType Color);
    void SendWarning(std::string_view message) const;

    void JamPanelCreate(float delay = 0, bool isEnemyJam = false, bool withoutEffect = false);
    bool IsJamPanelPossible() const;
    /// For a blast that carries jam: spreads it here, and says whether the blast still carries it.
    bool JamPanelCreateCountinue(bool jam);
    void PointJamPanel(float delay);

    // Set-up and creation (BoardSetUp.cpp, BoardLayers.cpp, BoardItems.cpp)

    /// Leaves nothing of the last level in the cell. All 81 cells must exist.
    void Init(int x, int y, std::shared_ptr<palq::LevelData> levelData);
    static void AddMgrVarClear();
    static void SpecialPanelDestory();

    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo = {});
    /// Puts a layer on top of the stack.
    void GenPanel(PanelType type, int def, int val, const std::string& addInfo = {});
    void GenPanelWaitFor(PanelType type, int def, int val, const std::string& addInfo, float waitSecond);
    /// Makes a layer that stands beside the stack: a belt, a warp, an arrival or a bear start.
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo = {});
    /// The floor and the whole stack.
    void PanelDestroy();
    void PanelDestroy(PanelType type);
    void PanelDestroy(Ref<Panel> panel);

    /// Replaces the cell's piece. A `falling` one grows one cell upstream, and the caller starts its fall.
    Ref<Item> GenItem(ItemType type, ColorType color, int val = 0, bool falling = false, bool score = false,
                      bool copy = false);
    /// A loose piece that stands on the cell and belongs to the caller.
    Ref<Item> CreateItem(ItemType type, ColorType color);
    void ItemDestroy();
    void MysteryChange(ColorType color);

private:
    /// How far behind the board a piece passes through a warp.
    static constexpr float kWarpDepth = 0.02f;

    using Link = bool (*)(const Board& source, const Board& consumer);

    List GetSquare(int range, int coreSize, bool onlyboundary) const;
    List Consumers(Link isLinked) const;
    static bool Feeds(const Board& source, const Board& consumer);
    bool HasSource(const Board& cell) const;
    /// A piece has warped as often as it may, and stays in this entrance.
    bool IsHeldByWarp() const;
    void FindRun(List& list, SQR_DIR first, SQR_DIR second, int fewest) const;

    bool Refill();
    bool RefillFrom(Board& source);
    bool RefillFromSide();
    bool CanSlideFrom(const Ref<Board>& side) const;
    bool IsWaitingForPiece() const;
    void StartFall(Vec3 destination, bool create, bool side, Callback<> landed);
    void Land();

    /// Makes a piece of the kind if the level allows one now.
    bool TrySpawn(ItemType kind, bool istop);
    bool IsSpawnDue(ItemType kind, bool istop);
    void SpawnFirstOf(std::span<const ItemType> kinds, bool istop);

    Routine Co_Brust(float delay, bool sound, bool comboscore, ItemType type);
    void BeginItemBrust();
    void ScoreItem(const Item& item, bool comboscore);
    void BrustFromSide();
    Routine ItemBrustCompleted(ItemBrustResult result);
    void ReplaceBurstItem();
    void EndItemBrust();
    Routine TakeCompleted(Ref<Item> item);
    Ref<Panel> PanelToHit(bool fromSide) const;
    Routine Co_PanelBrustComplete(Ref<Panel> panel, bool destroy);
    Routine ShowScore(Ref<Board> db, ColorType color);
    void ResumeMatching() const;
    Routine SpreadJam(float delay);
    Routine PopCell(float delay);

    void ClearBurstState();
    void ClearLayerLinks();
    float LayerDepth(PanelType type) const;
    Panel& MakePanel(PanelType type, Vec3 localPosition) const;
    /// The cell that owns the layer of which this one is to have a share; empty when it needs a layer of its own.
    Ref<Board> AnchorOf(PanelType type, int val) const;
    /// Empty for a kind that belongs in the stack.
    std::optional<Vec3> SpecialPanelPlace(PanelType type) const;
    void Register(Ref<Panel> panel, PanelType type, int def, int val);
    Ref<Board> FindWarpEnd(PanelType type, int pair) const;
    Routine GenPanelLater(PanelType type, int def, int val, std::string addInfo, float waitSecond);

    /// By SQR_DIR.
    std::array<Ref<Board>, 9> neighbors;
    List MatchItemList;
    List TempList;
    /// These mark the cells that a recursion is passing through, as a flow may loop.
    bool isBeingRefilled = false;
    mutable bool isBeingAsked = false;
    RoutineHandle fall;
    RoutineHandle PointJamPanelRoutine;

    /// A score popup is waiting for the piece or a layer to report its points.
    bool ScoreShowing = false;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;
    int m_BrustScore = 0;
};

} // namespace palq
