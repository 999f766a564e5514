#pragma once

#include "game/flow/MatchFlow.hpp"

namespace palq {

/// Plays the level that the preview options name. It touches neither the wallet nor the analytics.
class PreviewMatchViewModel : public MatchFlow {
public:
    // Set by the scene.
    Ref<IntegerEvent> RestartCommand;
    Ref<IntegerEvent> ContinueCommand;

private:
    void OnCreate() override;
    void BeginMatch(int level) override;
};

} // namespace palq
