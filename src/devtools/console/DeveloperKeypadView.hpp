#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/Collider.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

class GameEvent;
class ParticleSystem;

/// A sequence of keys, and the event that it raises.
struct DeveloperExecution {
    Ref<GameEvent> RaiseEvent;
    /// Seconds after the last key for which what has been entered still counts.
    float ExpireTime = 10;
    std::string EventKeyPattern;
    std::string InputKeys;
};

/// A hidden pad of four keys and a trigger. A sequence that is tapped or typed, and confirmed by the trigger or Return,
/// raises the events whose pattern it is.
class DeveloperKeypadView : public Component {
public:
    std::vector<DeveloperExecution> Executions;
    Ref<palq::Camera> Camera;
    Ref<Collider> Key1;
    Ref<Collider> Key2;
    Ref<Collider> Key3;
    Ref<Collider> Key4;
    Ref<Collider> TriggerKey;
    Ref<ParticleSystem> InputParticle;

    void AddInputKey(const std::string& key);
    void ProcessInputKeys();
    void ClearInputKeys();
    void Close() { Object().SetActive(false); }

private:
    void OnFrame() override;
    void OnDisable() override { ClearInputKeys(); }
    void ReadTap();
    Routine ResetInputKeys(std::size_t execution);
};

} // namespace palq
