#pragma once

#include "game/match/pieces/Item.hpp"

namespace palq {

/// A piece that clears straight lines through its cell.
class LineItem : public Item {
public:
    void Brust(Completion Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Completion Complete) override;
    void MissionApply() override;

private:
    virtual void Fire() = 0;
    virtual void CombineWithButterfly() = 0;
    virtual void CombineWithLine();
};

/// Clears its row.
class LineXItem : public LineItem {
    void Fire() override;
    void CombineWithButterfly() override;
};

/// Clears its column.
class LineYItem : public LineItem {
    void Fire() override;
    void CombineWithButterfly() override;
};

/// Clears both of its diagonals.
class LineCItem : public LineItem {
public:
    bool CheckCombine(ItemType combinetype) const override;
    void MissionApply() override;

private:
    void Fire() override;
    void CombineWithButterfly() override;
    void CombineWithLine() override;
};

} // namespace palq
