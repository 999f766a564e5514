#pragma once

#include "engine/core/Log.hpp"
#include "engine/scene/Component.hpp"

/// Helpers for whoever builds a wheel.
namespace palq::wheel {

/// Sets everything under its object in a circle, clockwise from half a step past the top, each with its x axis outward.
class LampsPositions : public Component {
public:
    /// In its object's units.
    float dist = 0;

    /// Also moves its own object to its parent's origin.
    void SetPostion() const;
};

/// Sets the sectors under its object in a circle likewise, the first at the top.
class SetTextPosition : public Component {
public:
    float dist = 0;

    void SetPostion() const;
};

/// Listeners that only log, for trying a wheel's events out.
class WheelEvent : public Component {
public:
    void TestEvent_1() const { Log::Info("Test Event _1"); }
    void HitEvent_2500000() const { Log::Info("Hit Event 2 500 000"); }
    void HitEvent_10000000() const { Log::Info("Hit Event 10 000 000"); }
    void ResultEvent() const { Log::Info("Result event"); }
    void CloseWheel() const {}
};

} // namespace palq::wheel
