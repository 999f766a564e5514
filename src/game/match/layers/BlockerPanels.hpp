#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

/// Fills its cell for the whole level.
class FixedPanel : public InertPanel {};

class BreadPanel : public WearingPanel {
public:
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::Bread); }

private:
    void OnHit() override;
};

/// The block that a hunter leaves behind.
class SpawnPanel : public WearingPanel {
    void OnHit() override;
};

/// A floor that the bursts on top of it wear away.
class WaferPanel : public WearingPanel {
public:
    void MissionApply() override { CountGoal(MissionType::Wafer, MissionKind::Wafer); }

private:
    void OnHit() override;
};

class IceCagePanel : public WearingPanel {
public:
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::IceCage); }

private:
    void OnHit() override;
};

class LollyCagePanel : public WearingPanel {
public:
    void MissionApply() override { CountGoal(MissionType::OrderN, MissionKind::LollyCage); }

private:
    void OnHit() override;
};

/// The flames that a fire bomb lays over its neighbours.
class FireWallBlockPanel : public WearingPanel {
public:
    void Create() override;

private:
    void OnHit() override;
};

} // namespace palq
