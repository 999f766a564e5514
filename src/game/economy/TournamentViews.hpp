#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

/// The small views of the tournament's popup.
namespace palq {

/// A rank, with a medal for the best.
class RankColumn : public Component {
public:
    Ref<ui::Label> Label;
    /// From the first rank down.
    std::vector<Ref<ui::Image>> RankSprites;

    static std::string Ordinal(std::int64_t rank);

    void SetRank(std::int64_t rank) const { Show(Ordinal(rank), rank); }
    void SetNone(std::string text) const { Show(std::move(text), 0); }
    /// A rank of 0 is no rank yet.
    void SetRankOrDash(std::int64_t rank) const { rank == 0 ? SetNone("-") : SetRank(rank); }

private:
    void Show(std::string text, std::int64_t rank) const;
};

/// One row of the ranking.
class TournamentUserRankView : public Component {
public:
    Ref<ui::Label> UserName;
    Ref<ui::Label> Score;
    Ref<ui::Label> Reward;
    Ref<ui::Image> Background;
    Ref<palq::RankColumn> RankColumn;

    void Set(std::int64_t rank, std::string userName, std::int64_t score, std::string reward) const;
    void Disable() const;
};

/// One round of the player's challenge.
class TournamentChallengeView : public Component {
public:
    Ref<SceneObject> DoneStateRoot;
    Ref<ui::Label> DoneRoundLabel;
    Ref<ui::Label> DoneScoreLabel;
    Ref<SceneObject> InProgressStateRoot;
    Ref<ui::Label> InProgressRoundLabel;
    Ref<ui::Label> InProgressScoreLabel;

    void InProgress(std::string round) const;
    void Done(std::string round, std::int64_t score) const;
};

} // namespace palq
