#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "slot/machine/reels/SlotIcon.hpp"
#include "slot/machine/reels/Triple.hpp"
#include "toolkit/tween/EaseAnim.hpp"
#include "toolkit/tween/TweenSeq.hpp"

namespace palq::slot {

class RayCaster;
class SlotController;
class SlotSymbol;

/// One reel: a cylinder of tiles turning about its x axis behind a window of rows, over which its strip of symbols
/// flows like a tape. It stands at strip position p when its bottom row shows strip symbol p and the rows above it the
/// ones after. A scene gives it its strip, one RayCaster child for each row (the first is the top row) and its tuning.
class SlotGroupBehavior : public Component {
public:
    /// Icon ids, in the order in which they pass the window upwards.
    std::vector<int> symbOrder;
    std::vector<Triple> triples;
    /// The first is the top row.
    std::vector<Ref<RayCaster>> rayCasters;
    /// Added to the main turn, in seconds.
    float addRotateTime = 0;
    float spinStartDelay = 0;
    /// In percent, from 0 to 20.
    int spinStartRandomize = 0;
    /// Whole strips turned on top of the way to the stop.
    int spinSpeedMultiplier = 1;
    bool randomStartPosition = false;
    float tileSizeY = 3.13f;
    float gapY = 0.35f;
    /// Lines the bottom tile up with the bottom ray caster.
    bool baseLink = false;
    /// Always stops at simPos.
    bool simulate = false;
    int simPos = 0;
    bool debugreel = false;
    std::string orderJsonString;

    const std::vector<Ref<RayCaster>>& RayCasters() const { return rayCasters; }
    int NextOrderPosition() const { return nextOrderPosition; }
    void SetNextOrderPosition(int position) { nextOrderPosition = position; }
    int CurrOrderPosition() const { return currOrderPosition; }
    const std::vector<float>& SymbProbabilities() const { return symbProbabilities; }
    Ref<SceneObject> TilesGroup() const { return tilesGroup; }
    const std::vector<Ref<SlotSymbol>>& SlotSymbols() const { return slotSymbols; }
    float AnglePerTileDeg() const { return anglePerTileDeg; }
    int TopSector() const { return topSector; }
    int TileCount() const { return tileCount; }
    bool IsTurning() const { return turning; }

    void CreateSlotCylinder(const std::vector<SlotIcon>& icons, int tilesCount, const Template& tileTemplate);
    /// A target of -1 turns whole strips until one is set. `rotCallBack` comes when the reel has come to rest.
    void NextRotateCylinderEase(toolkit::EaseAnim mainRotType, toolkit::EaseAnim inRotType,
                                toolkit::EaseAnim outRotType, float mainRotTime, float mainRotateTimeRandomize,
                                float inRotTime, float outRotTime, float inRotAngle, float outRotAngle,
                                int nextOrderPosition, Callback<> rotCallBack);
    /// Gives an endless turn its stop; one that has one keeps it.
    void SetNextOrder(int r);
    /// Stops the turn where it is; its callback never comes.
    void CancelRotation();
    /// Puts the reel on its stop at once, or where it stands when it has none yet, and calls the turn's callback.
    void ForceStop();

    int GetNextSymb();
    float GetAngleToNextSymb(int nextPosition) const;
    void WrapSymbolTape(float dA);
    void RecurRotation(float rotTime, Callback<> completeCallBack);

    /// The symbols of that id under the rows, in row order.
    bool HasSymbolInAnyRayCaster(int symbID, std::vector<Ref<SlotSymbol>>& slotSymbolsWithId) const;
    int GetRaycasterIndex(const Ref<RayCaster>& rC) const;
    /// The share of the strip that each icon holds; empty without icons.
    std::vector<float> GetReelSymbHitPropabilities(const std::vector<SlotIcon>& icons) const;

    // For the designers.
    void CreateTriples();
    Triple GetRandomTriple() const;
    void OrderTostring() const;
    std::string CheckRaycasters() const;
    void SetDefaultChildRaycasters();
    std::string OrderToJsonString() const;
    void SetOrderFromJson();
    void SignTopSymbol(int top);
    void Validate();

private:
    void OnDisable() override { Abandon(); }
    void OnDestroy() override { Abandon(); }
    /// Stops the turn, and reports the reel at rest, so that a machine does not wait for ever for a reel that went.
    void Abandon();

    void PlaceTiles(float startAngleDeg, float radius);
    /// Turns the drum on by that much, and shows it so at rest and on the frames that begin a step of a turn.
    void TurnGroup(float degrees);
    void ShowDrum();
    void SetTopSector(int advance);
    toolkit::TweenStep WindUp(float angle, float seconds, toolkit::EaseAnim ease, float delay);
    toolkit::TweenStep MainTurn(float mainRotTime, float spread, float inRotAngle, float outRotAngle,
                                toolkit::EaseAnim ease);
    toolkit::TweenStep SettleBack(float angle, float seconds, toolkit::EaseAnim ease);

    Ref<SceneObject> tilesGroup;
    std::vector<Ref<SlotSymbol>> slotSymbols;
    std::vector<SlotIcon> sprites;
    std::vector<float> symbProbabilities;
    toolkit::TweenSeq tS;
    Callback<> pendingCallBack;
    double groupAngle = 0;
    /// When the drum was last shown turning, or began to turn, and in which frame, on the reel's clock, and how long
    /// its tiles took to get where they were shown then.
    std::optional<double> shownAt;
    std::int64_t shownFrame = -1;
    double shownFor = 0;
    /// A turn asks in each of its frames, so that no reel is shown out of step as it sets off.
    ShownStep drumSteps;
    float anglePerTileDeg = 0;
    float anglePerTileRad = 0;
    int lastChanged = -1;
    int tileCount = 0;
    int windowSize = 0;
    int topSector = 0;
    int tempSectors = 0;
    int nextOrderPosition = -1;
    int currOrderPosition = 0;
    /// Counts every symbol laid on a tile; modulo the strip, the next one to lay.
    int nextSymbol = 0;
    bool turning = false;
};

} // namespace palq::slot
