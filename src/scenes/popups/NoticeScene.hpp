#pragma once

namespace palq {

struct GameScene;

/// The notice and the review request.
void BuildNotices(const GameScene& scene);

} // namespace palq
