#pragma once

#include "game/match/turns/BaseTurn.hpp"

namespace palq {

/// Ends each run of the pipeline: matches again when a mechanic changed a cell, and otherwise checks the goals.
class MissionTurn : public BaseTurn {
public:
    void Step_Play() override;
};

class ShufflingTurn : public BaseTurn {
public:
    void Step_Play() override;
};

/// Starts the bonus phase, and is the resting step during it.
class ClearTurn : public BaseTurn {
public:
    void Step_Play() override;
};

class FailTurn : public BaseTurn {
public:
    void Step_Play() override;
};

class GiveUpTurn : public BaseTurn {
public:
    void Step_Play() override;
};

class ContinueTurn : public BaseTurn {
public:
    void Step_Play() override;
};

class EndTurn : public BaseTurn {};

} // namespace palq
