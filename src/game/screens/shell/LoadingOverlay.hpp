#pragma once

#include "engine/scene/Component.hpp"

/// The spinner that covers the screen while the game waits for a service.
namespace palq {

class BoolEvent;
class BoolVariable;
class StringEvent;
class StringVariable;

class LoadingViewModel : public Component {
public:
    Ref<BoolVariable> Visibility;
    /// "Circle" or "Icon".
    Ref<StringVariable> LoadingShape;
    Ref<BoolEvent> ActiveLoadingCommand;
    Ref<StringEvent> SetLoadingShapeCommand;

private:
    void OnCreate() override;
};

class LoadingView : public Component {
public:
    Ref<BoolVariable> Visibility;
    Ref<StringVariable> LoadingShape;
    Ref<SceneObject> root;
    /// The "Circle" and the "Icon" spinner.
    Ref<SceneObject> loading1;
    Ref<SceneObject> loading2;

private:
    void OnCreate() override;
    void SetShow(bool visible);
};

} // namespace palq
