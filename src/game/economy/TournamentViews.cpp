/*
 * Fills the labels of the tournament's popup and switches its images and state roots. A ranking
 * row passes its rank to RankColumn, where both a real rank and a placeholder text end up in Show,
 * with 0 standing for no medal.
 */
#include "game/economy/TournamentViews.hpp"

#include <array>

namespace palq {

// The last digit picks the pattern, except in the teens: 21 gives "21st", while 11 and 112 have a
// tens digit of 1 and give "11th" and "112th".
std::string RankColumn::Ordinal(std::int64_t rank) {
    constexpr std::array kPatterns{"{0}th", "{0}st", "{0}nd", "{0}rd"};
    const std::int64_t units = rank % 10;
    const bool special = units > 0 && units < std::ssize(kPatterns) && rank / 10 % 10 != 1;
    return fmt::format(fmt::runtime(kPatterns.at(special ? units : 0)), rank);
}

void RankColumn::Show(std::string text, std::int64_t rank) const {
    Label->Text = std::move(text);
    for (int medal = 0; medal < std::ssize(RankSprites); ++medal) {
        // Sprites count from 0 and ranks from 1, so rank 2 lights RankSprites[1]. Every other
        // sprite is switched off, which clears the medal of an earlier rank.
        RankSprites[medal]->SetEnabled(medal + 1 == rank);
    }
}

void TournamentUserRankView::Set(std::int64_t rank, std::string userName, std::int64_t score,
                                 std::string reward) const {
    RankColumn->SetRankOrDash(rank);
    // Undoes an earlier Disable, so that the same row can be filled again.
    UserName->SetEnabled(true);
    Score->SetEnabled(true);
    Background->SetEnabled(true);
    UserName->Text = std::move(userName);
    Reward->Text = std::move(reward);
    Score->Text = std::to_string(score);
}

void TournamentUserRankView::Disable() const {
    RankColumn->SetNone("");
    UserName->SetEnabled(false);
    Score->SetEnabled(false);
}

void TournamentChallengeView::InProgress(std::string round) const {
    InProgressRoundLabel->Text = std::move(round);
    InProgressScoreLabel->Text = "-";
    DoneStateRoot->SetActive(false);
    InProgressStateRoot->SetActive(true);
}

void TournamentChallengeView::Done(std::string round, std::int64_t score) const {
    DoneRoundLabel->Text = std::move(round);
    DoneScoreLabel->Text = std::to_string(score);
    DoneStateRoot->SetActive(true);
    InProgressStateRoot->SetActive(false);
}

} // namespace palq
