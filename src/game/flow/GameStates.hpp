/*
 * Names the states and triggers of the application's state machine. The spelling matters at run
 * time: GameStateModel stores states by name and parses the names back, so text that holds a
 * state's name must follow a renaming.
 */
#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(GameStates, Start, Loading, LoadingCompleted, Lobby, World, Tournament, Previewing, WorldMatch, WorldMatchEnd,
          WorldMatchExit, WorldMatchContinue, WorldMatchReset, WorldMatchMove, WorldMatchExitLuckyWheel,
          TournamentMatch, TournamentMatchEnd, TournamentMatchExit, PreviewMatch, PreviewMatchEnd, PreviewMatchMove,
          PreviewMatchContinue, PreviewMatchExit, PreviewMatchReset, FirstPlay, LuckyWheel, Episode, End);

PALQ_ENUM(GameTriggers, Load, LoadSucceeded, LoadFailed, EnterLobby, EnterWorld, EnterPreview, EnterTournament,
          EnterFirstPlay, StartMatch, ResetMatch, EndMatch, ExitMatch, MoveMatch, ContinueMatch, EnterLuckyWheel,
          EnterEpisode, Leave, Quit);

} // namespace palq
