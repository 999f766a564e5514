#pragma once

#include <memory>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// A test inside a running engine with empty scenes. It fails on a logged error that it did not take.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override {
        engine.reset();
        for (const LogLine& line : errors.Lines()) {
            ADD_FAILURE() << "Logged an error: " << line.text;
        }
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            engine->Step();
        }
    }
    void Wait(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

    /// Ends the run and begins another.
    void Restart(EngineOptions options = {}) {
        engine.reset();
        engine = std::make_unique<Engine>(std::move(options));
    }

    /// A T on a new object, which `setUp` can fill in before its hooks fire.
    template <class T>
    static T& Spawn(const std::function<void(T&)>& setUp = {}) {
        SceneObject& object = SceneObject::Create("Object");
        object.SetActive(false);
        T& component = object.Add<T>();
        if (setUp) {
            setUp(component);
        }
        object.SetActive(true);
        return component;
    }

    /// How many logged errors hold `text`. They no longer fail the test.
    int TakeErrors(std::string_view text) { return errors.Take(text); }

    LogReader errors{LogLevel::Error};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

} // namespace palq
