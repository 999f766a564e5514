#pragma once

#include "support/MatchTest.hpp"

namespace palq {

/// A test that hits single cells of a still board. Things in the top row are best, as nothing falls onto them.
class HitTest : public MatchTest {
protected:
    /// The bottom row keeps a move in reserve, so that the board is never shuffled.
    void OpenScene(std::string_view sketch) { OpenStill(fmt::format("{}\nboard at 0,8\ny y . y", sketch)); }

    /// As a blast would, without waiting for what comes of it.
    static void Strike(Cell cell) { At(cell).Brust(false, 0, true, false, ItemType::None); }

    void Hit(Cell cell, int times = 1) {
        constexpr float kReportSeconds = 0.3f;
        for (int hit = 0; hit < times; ++hit) {
            Strike(cell);
            Wait(kReportSeconds);
            app.WaitUntil("no cell is busy", [] { return std::ranges::none_of(Match().ListBoard, &Board::IsBusy); });
            Settle();
        }
    }

    template <class T>
    static T& PieceAt(Cell cell) {
        return *At(cell).m_Item.As<T>();
    }

    static std::string LookOf(const auto& pieceOrLayer) { return pieceOrLayer.m_SpriteRender->Sprite.Name(); }
};

} // namespace palq
