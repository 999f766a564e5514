#pragma once

#include "engine/core/Statics.hpp"

namespace palq {

/// Measures the time from the system loader's start to the end of the title screen's progress bar.
class LoadingUtility {
public:
    static LoadingUtility& Instance() { return PerRun<LoadingUtility>(); }

    void SetLoadingTimeStart(float time) { startLoadingTime = time; }
    void SetEndLoadingTime(float time) { endLoadingTime = time; }
    float GetLoadingTime() const { return endLoadingTime - startLoadingTime; }

private:
    float startLoadingTime = 0;
    float endLoadingTime = 0;
};

} // namespace palq
