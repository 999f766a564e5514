#pragma once

namespace palq {

/// A level's numbers for one kind of piece.
struct SpawnLimits {
    /// Below this many on the board, a batch may be of any size.
    int minExist = 0;
    int maxExist = 0;
    /// Moves from one batch to the next.
    int interval = 0;
    int batchSize = 0;
};

/// Lets the pieces of one kind onto the board in batches. A batch is all that spawns between two moves.
class SpawnPacing {
public:
    /// Counts the piece when it may come.
    bool TrySpawn(const SpawnLimits& limits, int onBoard) {
        const bool isBatchFull = onBoard >= limits.minExist && spawnCnt >= limits.batchSize;
        if (onBoard >= limits.maxExist || interval < limits.interval || isBatchFull) {
            return false;
        }
        CountPiece();
        return true;
    }

    void CountPiece() { ++spawnCnt; }

    void CountMove() {
        interval = spawnCnt > 0 ? 1 : interval + 1;
        spawnCnt = 0;
    }

private:
    /// Moves since the last batch.
    int interval = 0;
    /// Pieces since the last move.
    int spawnCnt = 0;
};

} // namespace palq
