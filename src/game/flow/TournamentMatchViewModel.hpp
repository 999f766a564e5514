#pragma once

#include "game/flow/MatchFlow.hpp"

namespace palq {

/// Plays the tournament's level: one attempt, without boosters and without a continue.
class TournamentMatchViewModel : public MatchFlow {
public:
    static constexpr int kLevel = 12;

private:
    void BeginMatch(int level) override;
};

} // namespace palq
