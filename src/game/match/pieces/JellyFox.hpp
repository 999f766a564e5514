#pragma once

#include "game/match/pieces/ColorFrames.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

class ParticleSystem;

/// Eats the pieces that it is matched with. Once it is full the player sends it to any cell, where it lands with a
/// blast.
class JellyFox : public Item {
public:
    static constexpr int kFullCount = 11;

    /// The fox that waits for the player to choose its cell.
    static inline Ref<JellyFox> MBrustJellyFox;
    static inline Static<bool> JellyFox_Fly;

    // Set by the template.
    ColorFrames List_EatAnim;
    std::vector<Sprite> List_FullEatSprite;
    /// Shows how much a hungry fox has eaten, with one of BellySprites from little to much.
    Ref<SpriteRenderer> Belly;
    std::vector<Sprite> BellySprites;

    Ref<SpriteAnimation> SpriteAnim;
    Ref<ParticleSystem> TouchEffect;
    int m_EatCnt = 0;
    /// The eating animation has not been seen to end yet.
    bool EatAnim = true;

    /// Sends the selected fox to the cell.
    static void JellyFoxDrop(Board& bd);

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;

    bool m_IsFull() const { return m_EatCnt >= kFullCount; }
    void EatCount() { ++m_EatCnt; }
    void CopyJellyFox(int eatcnt);
    void FullCheck();
    void SetFullSprite();
    void Animation_Eat();
    void Animation_Stop();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerUp(const PointerEvent& event) override;

    void ToggleSelection();
    void Jump(Board& target);
    void Land(Board& target);
    void ShowBelly();
};

} // namespace palq
