#pragma once

#include "game/match/turns/BaseTurn.hpp"

namespace palq {

class Board;

/// Gives every chameleon another colour.
class ChameleonTurn : public BaseTurn {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    void ChameleonAbility(Board& board, const Callback<>& complete);

    int AnimCnt = 0;
};

/// Gives the piece on every magic-colour cell another colour.
class MagicColorTurn : public BaseTurn {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    void MagicColorAbility(Board& board, const Callback<>& complete);

    int AnimCnt = 0;
};

} // namespace palq
