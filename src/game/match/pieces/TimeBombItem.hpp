#pragma once

#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

class TextRenderer;

/// A coloured piece that counts the moves down. What happens at 0 is up to the turn steps.
class CountdownItem : public Item {
public:
    /// Set by the template.
    Ref<TextRenderer> m_TextMesh;

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Completion Complete, ItemType type) override;

    int TimeBombCount() const { return m_Value; }
    void SetTimeBombCount(int count);
    /// One step of the countdown, which an ice cage stops.
    void SwitchingApply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual int FirstCount() const = 0;
    /// Draws the player's eye when the count is low.
    virtual void Warn() = 0;

    bool firstset = true;
};

/// Fails the level when it runs out.
class TimeBombItem : public Counted<TimeBombItem, CountdownItem> {
public:
    void MissionApply() override { CountGoal(MissionType::OrderS, MissionKind::TimeBomb); }

private:
    int FirstCount() const override;
    void Warn() override;
};

enum class FireTimeBombWarningMotion { Rotation, Scale };

/// Sets its neighbours on fire when it runs out.
class FireTimeBombItem : public Counted<FireTimeBombItem, CountdownItem> {
public:
    FireTimeBombWarningMotion WarningMotion = FireTimeBombWarningMotion::Rotation;

    void MissionApply() override { CountGoal(MissionType::OrderS, MissionKind::FireTimeBomb); }

private:
    int FirstCount() const override;
    void Warn() override;
};

} // namespace palq
