#include "slot/machine/reels/SlotGroupBehavior.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "slot/machine/reels/IconSpriteDeformerMesh.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::slot {
namespace {

constexpr float kFullTurn = 360;
constexpr float kLargestSpread = 0.2f;
/// x modulo n, from 0 to n - 1 also for a negative x.
int Wrap(int x, int n) {
    return x - FloorToInt(static_cast<double>(x) / n) * n;
}

} // namespace

using toolkit::EaseAnim;
using toolkit::SimpleTween;
using toolkit::TweenStep;

void SlotGroupBehavior::CreateSlotCylinder(const std::vector<SlotIcon>& icons, int tilesCount,
                                           const Template& tileTemplate) {
    currOrderPosition = 0;
    sprites = icons;
    tileCount = tilesCount;
    nextSymbol = 0;
    tilesGroup = Object().AddChild("Reel(" + Object().Name() + ")");
    anglePerTileDeg = kFullTurn / static_cast<float>(tileCount);
    anglePerTileRad = anglePerTileDeg * std::numbers::pi_v<float> / 180;

    windowSize = static_cast<int>(rayCasters.size());
    float startAngle = windowSize % 2 == 1
                           ? -anglePerTileRad
                           : -(static_cast<float>(windowSize) / 2 - 1) * anglePerTileRad - anglePerTileRad / 2;
    topSector = windowSize - 1;
    const float radius = (tileSizeY + gapY) / 2 / std::tan(anglePerTileRad / 2);
    const Vec3 groupPlace = tilesGroup->LocalPosition();
    tilesGroup->SetLocalPosition({groupPlace.x, groupPlace.y, radius});
    if (baseLink && !rayCasters.empty() && rayCasters.back()) {
        const float h = rayCasters.back()->Object().LocalPosition().y;
        if (-radius < h && h < radius) {
            startAngle = std::asin((h - tilesGroup->LocalPosition().y) / radius);
        } else {
            Log::Info("Base Rc position out of reel radius");
        }
    }

    for (int index = 0; index < tileCount; ++index) {
        SceneObject& tile = tileTemplate.Instantiate(tilesGroup);
        slotSymbols.push_back(tile.Get<SlotSymbol>());
    }
    PlaceTiles(startAngle, radius);
    for (const Ref<SlotSymbol>& tile : slotSymbols) {
        const int id = symbOrder.at(GetNextSymb());
        tile->SetIcon(sprites.at(id), id);
    }
    lastChanged = tileCount - 1;
    symbProbabilities = GetReelSymbHitPropabilities(sprites);

    if (randomStartPosition) {
        nextOrderPosition = Random::Range(0, static_cast<int>(symbOrder.size()));
        const float a = GetAngleToNextSymb(nextOrderPosition);
        TurnGroup(-a);
        // The tape is refilled from the top row at which the turn began, so that it stops two tiles above the window.
        WrapSymbolTape(-a);
        SetTopSector(std::abs(RoundToInt(a / anglePerTileDeg)));
        currOrderPosition = nextOrderPosition;
    }
    if (debugreel) {
        SignTopSymbol(topSector);
    }
}

void SlotGroupBehavior::PlaceTiles(float startAngle, float radius) {
    const float startDegrees = startAngle * 180 / std::numbers::pi_v<float>;
    for (int index = 0; index < tileCount; ++index) {
        SceneObject& tile = slotSymbols.at(index)->Object();
        const float theta = startAngle + static_cast<float>(index) * anglePerTileRad;
        tile.SetLocalPosition({0, radius * std::sin(theta), -radius * std::cos(theta)});
        tile.SetLocalEulerAngles({startDegrees + static_cast<float>(index) * anglePerTileDeg, 0, 0});
        tile.SetName(fmt::format("SlotSymbol: {:02}", index));
    }
}

// The angle runs on in every frame of a turn, whose tape and stops follow it; only what is shown waits for a step.
void SlotGroupBehavior::TurnGroup(float degrees) {
    groupAngle = std::fmod(groupAngle + degrees, static_cast<double>(kFullTurn));
    if (turning && !shownAt) {
        // Its tiles stood where they were last shown until this frame's share of the turn.
        const Clock& clock = Object().OwnClock();
        shownAt = clock.now - clock.delta;
    }
    // A turning drum changes the whole of the reels' window each time it is shown, which a software renderer paints at
    // the cost of most of a core at the display's rate; shown on steps of half of it, every reel in the same frames, a
    // spinning machine is painted in every other frame only.
    if (!turning || drumSteps.Begins(Object().OwnClock(), kTurnStepsPerSecond)) {
        ShowDrum();
    }
}

void SlotGroupBehavior::ShowDrum() {
    if (!tilesGroup) {
        return;
    }
    tilesGroup->SetLocalEulerAngles({static_cast<float>(groupAngle), 0, 0});
    // The tiles of a reel at rest follow it in their own per-frame calls, as they do wherever it is placed; those of a
    // turning one follow in the frame in which it is shown, their bends too, so that the frames between change nothing.
    const Clock& clock = Object().OwnClock();
    if (!turning) {
        return;
    }
    // A part of a turn may end and the next begin in the same frame, and each turns the drum: shown again, its tiles
    // measure from where they stood before that frame, over the same time.
    const bool again = clock.frame == shownFrame;
    if (!again) {
        shownFor = clock.now - shownAt.value_or(clock.now);
        shownAt = clock.now;
        shownFrame = clock.frame;
    }
    for (const Ref<SlotSymbol>& tile : slotSymbols) {
        tile->FollowPlace(static_cast<float>(shownFor), again);
        if (tile->deformer) {
            tile->deformer->Bend();
        }
    }
}

void SlotGroupBehavior::SetTopSector(int advance) {
    topSector = Wrap(topSector + advance, tileCount);
}

int SlotGroupBehavior::GetNextSymb() {
    const int position = nextSymbol % static_cast<int>(symbOrder.size());
    ++nextSymbol;
    return position;
}

float SlotGroupBehavior::GetAngleToNextSymb(int nextPosition) const {
    int k = nextPosition - currOrderPosition;
    if (currOrderPosition >= nextPosition) {
        k += static_cast<int>(symbOrder.size());
    }
    return anglePerTileDeg * static_cast<float>(k);
}

void SlotGroupBehavior::WrapSymbolTape(float dA) {
    const int n = std::abs(RoundToInt(dA / anglePerTileDeg));
    const int end = topSector + n + 3;
    bool refilling = false;
    for (int i = topSector + tempSectors; i < end; ++i) {
        const int s = Wrap(i, tileCount);
        tempSectors = i - topSector;
        if (!refilling) {
            refilling = s == lastChanged;
            continue;
        }
        const int id = symbOrder.at(GetNextSymb());
        slotSymbols.at(s)->SetIcon(sprites.at(id), id);
        lastChanged = s;
        if (debugreel) {
            Log::Debug("found: true");
        }
    }
}

void SlotGroupBehavior::NextRotateCylinderEase(EaseAnim mainRotType, EaseAnim inRotType, EaseAnim outRotType,
                                               float mainRotTime, float mainRotateTimeRandomize, float inRotTime,
                                               float outRotTime, float inRotAngle, float outRotAngle, int nextPosition,
                                               Callback<> rotCallBack) {
    constexpr float kWidestSwing = 10;
    nextOrderPosition = simulate ? simPos : nextPosition;
    spinStartDelay = std::max(0.0f, spinStartDelay);
    const float a = std::clamp(static_cast<float>(spinStartRandomize) / 100, 0.0f, kLargestSpread);
    // From the game's own source: how long a reel turns decides when the next spin draws its stops, so it must not
    // depend on what was drawn on the screen.
    const float startDelay = Random::Range(spinStartDelay * (1 - a), spinStartDelay * (1 + a));
    inRotTime = Clamp01(inRotTime);
    outRotTime = Clamp01(outRotTime);
    inRotAngle = std::clamp(inRotAngle, 0.0f, kWidestSwing);
    outRotAngle = std::clamp(outRotAngle, 0.0f, kWidestSwing);

    tS.Break();
    tS = {};
    tempSectors = 0;
    turning = true;
    shownAt.reset();
    pendingCallBack = std::move(rotCallBack);
    tS.Add(WindUp(inRotAngle, inRotTime, inRotType, startDelay));
    if (nextOrderPosition == -1) {
        tS.Add({this, [this, mainRotTime](Callback<> next) { RecurRotation(mainRotTime, std::move(next)); }});
    }
    tS.Add(MainTurn(mainRotTime, mainRotateTimeRandomize, inRotAngle, outRotAngle, mainRotType));
    tS.Add(SettleBack(outRotAngle, outRotTime, outRotType));
    tS.Start();
}

TweenStep SlotGroupBehavior::WindUp(float angle, float seconds, EaseAnim ease, float delay) {
    return {this, [this, angle, seconds, ease, delay](Callback<> next) {
                SimpleTween::Value(Object(), 0, angle, seconds)
                    .SetEase(ease)
                    .SetDelay(delay)
                    .SetOnUpdate({this,
                                  [this, previous = 0.0f](float value) mutable {
                                      TurnGroup(value - previous);
                                      previous = value;
                                  }})
                    .AddCompleteCallBack(std::move(next));
            }};
}

TweenStep SlotGroupBehavior::MainTurn(float mainRotTime, float spread, float inRotAngle, float outRotAngle,
                                      EaseAnim ease) {
    return {this, [this, mainRotTime, spread, inRotAngle, outRotAngle, ease](Callback<> next) {
                addRotateTime = std::max(0.0f, addRotateTime);
                const float r = std::clamp(spread, 0.0f, kLargestSpread);
                const float seconds = addRotateTime + Random::Range(mainRotTime * (1 - r), mainRotTime * (1 + r));
                spinSpeedMultiplier = std::max(0, spinSpeedMultiplier);
                const float angleX =
                    GetAngleToNextSymb(nextOrderPosition) +
                    anglePerTileDeg * static_cast<float>(symbOrder.size()) * static_cast<float>(spinSpeedMultiplier);
                if (debugreel) {
                    Log::Debug("{}, angleX : {}", Object().Name(), angleX);
                }
                SimpleTween::Value(Object(), 0, -(angleX + outRotAngle + inRotAngle), seconds)
                    .SetEase(ease)
                    .SetOnUpdate({this,
                                  [this, inRotAngle, angleX, previous = 0.0f](float value) mutable {
                                      TurnGroup(value - previous);
                                      previous = value;
                                      if (value < -inRotAngle && value >= -(inRotAngle + angleX)) {
                                          WrapSymbolTape(inRotAngle + value);
                                      }
                                  }})
                    .AddCompleteCallBack({this, [this, angleX, next] {
                                              WrapSymbolTape(angleX);
                                              SetTopSector(std::abs(RoundToInt(angleX / anglePerTileDeg)));
                                              if (debugreel) {
                                                  SignTopSymbol(topSector);
                                              }
                                              next();
                                          }});
            }};
}

TweenStep SlotGroupBehavior::SettleBack(float angle, float seconds, EaseAnim ease) {
    return {this, [this, angle, seconds, ease](Callback<> next) {
                SimpleTween::Value(Object(), 0, angle, seconds)
                    .SetEase(ease)
                    .SetOnUpdate({this,
                                  [this, previous = 0.0f](float value) mutable {
                                      TurnGroup(value - previous);
                                      previous = value;
                                  }})
                    .AddCompleteCallBack({this, [this, next] {
                                              // A turn ends where its angle has come, whatever the step.
                                              ShowDrum();
                                              currOrderPosition = nextOrderPosition;
                                              turning = false;
                                              std::exchange(pendingCallBack, {})();
                                              next();
                                          }});
            }};
}

void SlotGroupBehavior::RecurRotation(float rotTime, Callback<> completeCallBack) {
    tempSectors = 0;
    const float target = -(anglePerTileDeg * static_cast<float>(symbOrder.size()));
    SimpleTween::Value(Object(), 0, target, rotTime)
        .SetOnUpdate({this,
                      [this, previous = 0.0f](float value) mutable {
                          TurnGroup(value - previous);
                          previous = value;
                          WrapSymbolTape(value);
                      }})
        .AddCompleteCallBack({this, [this, target, rotTime, completeCallBack] {
                                  WrapSymbolTape(target);
                                  tempSectors = 0;
                                  SetTopSector(static_cast<int>(symbOrder.size()));
                                  if (nextOrderPosition == -1) {
                                      RecurRotation(rotTime, completeCallBack);
                                  } else {
                                      completeCallBack();
                                  }
                              }});
}

void SlotGroupBehavior::SetNextOrder(int r) {
    if (nextOrderPosition == -1) {
        nextOrderPosition = r;
    }
}

void SlotGroupBehavior::CancelRotation() {
    SimpleTween::Cancel(Object(), false);
    tS.Break();
    turning = false;
    ShowDrum();
}

void SlotGroupBehavior::Abandon() {
    CancelRotation();
    std::exchange(pendingCallBack, {})();
}

void SlotGroupBehavior::ForceStop() {
    if (!turning) {
        return;
    }
    CancelRotation();
    if (nextOrderPosition == -1) {
        nextOrderPosition = currOrderPosition;
    }
    // Back to the place in which the cylinder was built, with the tape laid anew from the stop.
    groupAngle = 0;
    TurnGroup(0);
    topSector = windowSize - 1;
    nextSymbol = nextOrderPosition;
    for (const Ref<SlotSymbol>& tile : slotSymbols) {
        const int id = symbOrder.at(GetNextSymb());
        tile->SetIcon(sprites.at(id), id);
    }
    lastChanged = tileCount - 1;
    tempSectors = 0;
    currOrderPosition = nextOrderPosition;
    std::exchange(pendingCallBack, {})();
}

} // namespace palq::slot
