#pragma once

namespace palq {

struct GameScene;

/// The popups that the lobby's menu leads to. The lobby must have been built.
void BuildMenuPopups(const GameScene& scene);

// Its parts that have sources of their own.
void BuildOptions(const GameScene& scene);
void BuildLanguages(const GameScene& scene);
void BuildHelp(const GameScene& scene);

} // namespace palq
