#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq {

class ApplicationSettings;
class StringEvent;
struct SceneProperty;

/// Loads and unloads groups of scenes on command. Each command carries a group's name.
class SceneViewModel : public Component {
public:
    Ref<StringEvent> StartSceneCommand;
    Ref<StringEvent> StartSceneAdditiveCommand;
    Ref<StringEvent> EndSceneCommand;
    Ref<palq::ApplicationSettings> ApplicationSettings;

    /// Loads the group's first layer in the given mode and adds the others to it.
    static void LoadGroup(const SceneProperty& group, LoadMode mode);

private:
    void OnCreate() override;
    void StartScene(const std::string& name);
    void StartSceneAdditive(const std::string& name);
    void EndScene(const std::string& name);
};

} // namespace palq
