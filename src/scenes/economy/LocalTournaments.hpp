#pragma once

namespace palq {

/// Does for the local document store what a publisher's server would: ends the tournament whose time is up, and starts
/// one with made-up rivals whenever none is running.
void KeepLocalTournamentRunning();

} // namespace palq
