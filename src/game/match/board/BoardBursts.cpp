/*
 * Carries a hit on a cell from the request until matching may resume. The hit goes to the piece if
 * that can burst, and otherwise to the stack of layers; a piece destroyed by a direct hit passes
 * it on to the stack as well. The work runs in routines over several frames, so busy flags go up
 * before the waiting starts and come down near its end. Points of piece and layer gather in
 * m_BrustScore, which a single popup shows once neither is still due.
 */
#include <ranges>

#include "engine/core/Log.hpp"
#include "engine/motion/Tween.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/settings/PanelOrderSettings.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {
namespace {

constexpr float kMysteryRevealSeconds = 0.2f;
/// How long a stack that has been hit takes no other hit.
constexpr float kPanelRecoverySeconds = 0.15f;
constexpr std::string_view kItemGoneAtCompletion = "ItemBrustCompleted: m_Item is null";

} // namespace

void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore, ItemType type) {
    // Here the delay passes before Co_Brust starts, so no flag is up meanwhile and the piece is
    // judged only at the end. In the other branch Co_Brust claims the piece first and then waits.
    if (rangebrust && delay > 0) {
        const auto burst = [=, this] { StartRoutine(Co_Brust(0, sound, comboscore, type)); };
        Sequence(*this).AppendInterval(delay).OnComplete({this, burst});
    } else {
        StartRoutine(Co_Brust(delay, sound, comboscore, type));
    }
}

Routine Board::Co_Brust(float delay, bool sound, bool comboscore, ItemType type) {
    // Decided once, before the flags go up and the delay runs, so that the branches below agree
    // with whether BeginItemBrust was called.
    const bool canBurstItem = IsNowItemBrust();
    if (canBurstItem) {
        BeginItemBrust();
    }
    if (delay > 0) {
        co_await Seconds(delay);
    }

    if (!canBurstItem) {
        PanelBrust();
    } else if (const Ref<Item> item = m_Item) {
        // Holds its own reference to the piece, so scoring doesn't depend on what m_Item is by
        // then. ScoreItem and PanelBrust run back to back: one flag falls and the other can rise
        // before ShowScore looks again, which keeps both amounts in one popup.
        const auto report = [this, item, comboscore](ItemBrustResult result) {
            if (result.IsDestroy) {
                ScoreItem(*item, comboscore);
                PanelBrust();
            }
            StartRoutine(ItemBrustCompleted(result));
        };
        item->m_BrustSound = sound;
        item->Brust({this, report}, type);
    } else {
        // The piece went away during the delay. The flags that BeginItemBrust raised must still
        // come down, or the popup would wait on and the cell would stay busy.
        SendWarning("Brust m_Item is null");
        m_ItemScoreDelay = false;
        EndItemBrust();
    }
}

void Board::CombineBrust(ItemType combinetype) {
    if (m_ItemBrusting) {
        return;
    }
    if (!m_Item) {
        SendWarning("CombinBrust: m_Item is null. combine type: " + ToString(combinetype));
        return;
    }
    // Scores and hits the layer whatever the result says, whereas Brust does so only when the
    // piece is destroyed.
    const auto report = [this, item = m_Item](ItemBrustResult result) {
        ScoreItem(*item, false);
        PanelBrust();
        StartRoutine(ItemBrustCompleted(result));
    };
    BeginItemBrust();
    m_Item->CombineBrust(combinetype, {this, report});
}

void Board::AroundBrust() {
    for (const SQR_DIR side : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        const Ref<Board>& cell = Neighbor(side);
        if (!cell) {
            continue;
        }
        // A neighbour's piece comes before its layers, and just one of the two is hit from here.
        // Passing `this` on marks the layer hit as one from the side.
        if (cell->IsNowItemBrust() && cell->IsItemArountBrust()) {
            cell->BrustFromSide();
        } else if (cell->IsPanelArountBrust()) {
            cell->PanelBrust(this);
        }
    }
}

// Unlike Brust, this doesn't pass the hit on to the cell's own layers. The cell must hold a piece.
void Board::BrustFromSide() {
    const auto report = [this, item = m_Item](ItemBrustResult result) {
        if (result.IsDestroy) {
            ScoreItem(*item, false);
        }
        StartRoutine(ItemBrustCompleted(result));
    };
    BeginItemBrust();
    m_Item->Brust({this, report}, ItemType::None);
}

void Board::BeginItemBrust() {
    // Set before the popup starts, as ShowScore ends at once when it finds nothing to wait for.
    m_ItemScoreDelay = true;
    m_ItemBrusting = true;
    ShowSore_Init(*this, m_Item->m_Color);
}

void Board::ScoreItem(const Item& item, bool comboscore) {
    m_BrustScore = AddScore(m_BrustScore, item.GetDestroyScore(comboscore));
    m_ItemScoreDelay = false;
}

Routine Board::ItemBrustCompleted(ItemBrustResult result) {
    if (!m_Item) {
        SendWarning(kItemGoneAtCompletion);
    } else if (result.IsDestroy) {
        // A piece that takes side hits itself sends none on, so such pieces don't set each other
        // off in a chain from here.
        if (m_Item->m_BrustArround && !IsItemArountBrust()) {
            AroundBrust();
        }
        // A mystery piece with no successor set changes in place instead of being destroyed. Its
        // colour is copied first, since m_Item may differ after the wait.
        if (m_Item->m_ItemType == ItemType::Mystery && m_NextItemType == ItemType::None) {
            const ColorType color = m_Item->m_Color;
            co_await Seconds(kMysteryRevealSeconds);
            MysteryChange(color);
            m_MatchingCheck = true;
        } else {
            m_Item->SetVisible(false);
            co_await Seconds(m_Item->ItemDestoryTime);
            Guarded("Board::ItemBrustCompleted", [this] { ReplaceBurstItem(); });
            // Cleared once used, or the next burst in this cell would leave the same special piece
            // behind.
            m_NextItemType = ItemType::None;
        }
    }
    EndItemBrust();
}

void Board::ReplaceBurstItem() {
    // Checked again because time has passed since ItemBrustCompleted looked.
    if (!m_Item) {
        SendWarning(kItemGoneAtCompletion);
        return;
    }
    // Must come before the piece is destroyed or replaced below.
    m_Item->MissionApply();
    if (m_NextItemType == ItemType::None) {
        ItemDestroy();
    } else if (m_NextItemType == ItemType::Rainbow) {
        GenItem(ItemType::Rainbow, ColorType::None, 0, false, true);
    } else {
        GenItem(m_NextItemType, m_Item->m_Color, 0, false, true);
        m_MatchingCheck = true;
    }
}

void Board::EndItemBrust() {
    ResumeMatching();
    m_ItemBrusting = false;
}

void Board::ResumeMatching() const {
    // A burst that ends while matching is already under way leaves the step as it is.
    if (MatchMgr->StepType != StepType::Matching) {
        MatchMgr->SetStep(StepType::Matching);
    }
}

// Needs a piece in the cell. It hits neither layers nor neighbours from here, and shows its points
// directly instead of through m_BrustScore.
void Board::Take() {
    if (m_ItemBrusting) {
        return;
    }
    const Ref<Item> item = m_Item;
    m_ItemBrusting = true;
    item->Take({this, [this, item] { StartRoutine(TakeCompleted(item)); }});
}

Routine Board::TakeCompleted(Ref<Item> item) {
    item->SetVisible(false);
    item->MissionApply();
    MatchMgr->ShowScoreText(item->GetDestroyScore(false), this, item->m_Color);
    co_await Seconds(item->ItemDestoryTime);
    ItemDestroy();
    m_ItemBrusting = false;
}

// Only the topmost layer other than Jam is considered. If that one can't take the hit, the result
// is empty, even when a layer further down could: in a stack of A, B, Jam a side hit that B
// doesn't accept never reaches A.
Ref<Panel> Board::PanelToHit(bool fromSide) const {
    const auto topDown = m_ListPanel | std::views::reverse;
    const auto found =
        std::ranges::find_if(topDown, [](const Ref<Panel>& panel) { return panel->m_PanelType != PanelType::Jam; });
    if (found == topDown.end()) {
        return nullptr;
    }
    const Panel& panel = **found;
    const bool takesHit = panel.PanelBrust && panel.Defence >= 1 && (!fromSide || panel.ArountBrust);
    // A piece that takes side hits itself covers the layers that lie under it.
    const bool isShielded = IsItemArountBrust() && PanelOrder->GetOrder(panel.m_PanelType) > 0;
    return takesHit && !isShielded ? *found : nullptr;
}

void Board::PanelBrust(Ref<Board> arroundRoot) {
    const Ref<Panel> panel = m_PanelBrusting ? nullptr : PanelToHit(static_cast<bool>(arroundRoot));
    if (!panel) {
        return;
    }
    m_PanelBrusting = true;
    m_PanelScoreDelay = true;
    ++m_PanelBrusting_Ctn;
    ShowSore_Init(*this, ColorType::None);

    const auto report = [this](bool tookHit, Ref<Panel> hit) {
        m_PanelScoreDelay = false;
        if (tookHit) {
            m_BrustScore = AddScore(m_BrustScore, hit->DestoryScore);
            // Whether the layer goes is settled now, not after the wait. Otherwise a second hit
            // that brings Defence to 0 meanwhile would make the first one remove the layer too.
            StartRoutine(Co_PanelBrustComplete(hit, hit->Defence == 0));
        } else {
            // The layer refused the hit, so the stack is free again at once, with no recovery
            // time.
            m_PanelBrusting = false;
            --m_PanelBrusting_Ctn;
        }
    };
    panel->Brust(std::move(arroundRoot), {this, report});
}

// The two waits add up to PanelDestoryTime. At 0.5 seconds, the stack accepts another hit after
// 0.15, while the count keeps the cell busy for the full 0.5. That is why hits are counted: a
// layer that survives can be hit again before the first hit completes. A destroyed layer stays in
// the stack, hidden and with Defence 0, until PanelDestroy.
Routine Board::Co_PanelBrustComplete(Ref<Panel> panel, bool destroy) {
    if (destroy) {
        panel->SetVisible(false);
    }
    co_await Seconds(kPanelRecoverySeconds);
    m_PanelBrusting = false;
    co_await Seconds(panel->PanelDestoryTime - kPanelRecoverySeconds);

    panel->MissionApply();
    if (destroy) {
        PanelDestroy(panel);
    }
    m_MatchingCheck = true;
    --m_PanelBrusting_Ctn;
    ResumeMatching();
}

void Board::ShowSore_Init(Board& db, ColorType Color) {
    // The first caller sets the popup's colour. When a piece bursts and its layer is hit after it,
    // the layer's call with None changes nothing.
    if (!ScoreShowing) {
        StartRoutine(ShowScore(db, Color));
    }
}

Routine Board::ShowScore(Ref<Board> db, ColorType color) {
    ScoreShowing = true;
    while (m_ItemScoreDelay || m_PanelScoreDelay) {
        co_await NextFrame();
    }
    if (m_BrustScore > 0) {
        MatchMgr->ShowScoreText(m_BrustScore, db, color);
    }
    ScoreShowing = false;
    // Starts the next burst's sum from zero.
    m_BrustScore = 0;
}

// The local log gets the bare message; the analytics event also names the cell, as in "board: 3,
// 4: Brust m_Item is null".
void Board::SendWarning(std::string_view message) const {
    Log::Warning("{}", message);
    FirebaseManager::Instance().Log(FirebaseEventName::AppWarning, {{FirebaseEventParameterName::Message,
                                                                     fmt::format("board: {}, {}: {}", X, Y, message)}});
}

} // namespace palq
