/*
 * Small components that act when they are created, on each frame or when called. BackButton and
 * ApplicationQuit both watch Escape and can end in the same Quit. SpriteText stores its drawing
 * order and pushes it to the renderer on its object, and FPS smooths frame times for its label.
 */
#include "toolkit/util/SmallComponents.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq::toolkit {

void DontDestroyObj::OnCreate() {
    Scenes::MakePersistent(Object());
}

void TemplateInstantiator::InstantiateTemplate() {
    if (Template) {
        Template.Instantiate(Object());
    }
}

void SpriteText::SetSortingLayerID(int layer) {
    sortingLayerID = layer;
    RefreshSort();
}

void SpriteText::SetSortingOrder(int order) {
    sortingOrder = std::max(0, order);
    RefreshSort();
}

void SpriteText::RefreshSort() {
    // Without a renderer the values stay stored, and a later call applies them.
    if (const Ref<Renderer> rend = Object().Get<Renderer>()) {
        rend->SortingLayer = sortingLayerID;
        rend->SortingOrder = sortingOrder;
    }
}

void ApplicationQuit::Quit() {
    Engine::Current().Quit();
}

void ApplicationQuit::OnFrame() {
    if (Input::WentDown(Key::Escape)) {
        Quit();
    }
}

void BackButton::OnCreate() {
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void BackButton::OnFrame() {
    // A button that did not claim Instance ignores the key, so one press is not handled twice.
    if (Instance != this || !Input::WentDown(Key::Escape)) {
        return;
    }
    if (defaultBehavior || Scenes::ActiveIndex() == 0) {
        ApplicationQuit::Quit();
    } else {
        Scenes::Load(0);
    }
}

void FPS::SetFPS() {
    if (fpsText && deltaTime > 0) {
        fpsText->Text = fmt::format("FPS: {:02.0f} ({:04.1f} ms)", 1 / deltaTime, deltaTime * 1000);
    }
}

void FPS::OnFrame() {
    constexpr float kSmoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s, shown as 48 FPS and 21.0 ms. It starts at 0, so the first readings are too high.
    deltaTime += (Time::SystemClock().delta - deltaTime) * kSmoothing;
    SetFPS();
}

} // namespace palq::toolkit
