#pragma once

#include "game/match/layers/Panel.hpp"

namespace palq {

class Item;

/// A 2x2 tree that never breaks. Every fourth hit releases the level's four gifts, which replace plain pieces.
class BaseJewelTreePanel : public Panel {
public:
    static constexpr int kJewelCount = 4;

    /// A hit is being played out, and others are ignored.
    bool isCo_Jewel = false;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Ref<Board> arroundRoot, Completion Complete) override;

private:
    struct Gift {
        Ref<Item> item;
        /// Empty when there is no plain piece left for it.
        Ref<Board> target;
    };

    /// Shows and counts a hit. Answers the seconds until the jewel chimes.
    virtual float TurnJewel() = 0;
    virtual bool IsRipe() const = 0;
    /// Puts a new gift where it grew.
    virtual void PlaceGift(SceneObject& gift, int jewel) const = 0;
    virtual void OnGiftsAppear() {}
    virtual void OnGiftsLeave() {}

    Routine Co_JewelProcess(Completion Complete);
    std::vector<Gift> MakeGifts();
    void Launch(std::vector<Gift>& gifts);
    void Deliver(const std::vector<Gift>& gifts);

    int flights = 0;
};

/// Grows a jewel with each hit.
class JewelTreePanel : public BaseJewelTreePanel {
public:
    /// Set by the template.
    std::vector<Ref<SpriteRenderer>> m_ListJewel;
    int JewelCnt = 0;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Jewel_Init();

private:
    float TurnJewel() override;
    bool IsRipe() const override { return JewelCnt == kJewelCount; }
    void PlaceGift(SceneObject& gift, int jewel) const override;
    void OnGiftsAppear() override { Jewel_Init(); }
};

/// Begins with all its jewels, and spins one away with each hit.
class RotateJewelTreePanel : public BaseJewelTreePanel {
public:
    /// Set by the template: the four jewels, and a fifth sprite that spins when the last goes.
    std::vector<Ref<SpriteRenderer>> Sprites;
    int jewelCount = 0;

    void Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Reset();

private:
    float TurnJewel() override;
    bool IsRipe() const override { return jewelCount == kJewelCount; }
    void PlaceGift(SceneObject& gift, int jewel) const override;
    void OnGiftsLeave() override { Reset(); }

    void SpinAway(SceneObject& jewel);
    void SpinLastAway(SceneObject& jewel);
};

} // namespace palq
