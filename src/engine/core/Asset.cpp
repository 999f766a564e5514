/*
 * Owns the run's assets, in the order in which they were adopted, and switches them on and off.
 */
#include "engine/core/Asset.hpp"

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"

namespace palq {
namespace {

struct LoadedAssets {
    std::vector<std::unique_ptr<Asset>> all;
};

} // namespace

void Asset::UnloadAll() {
    auto& all = PerRun<LoadedAssets>().all;
    // All are disabled before the first is destroyed, so an OnDisable can still use another asset.
    for (std::size_t index = all.size(); index-- > 0;) {
        all[index]->SetEnabled(false);
    }
    while (!all.empty()) {
        all.pop_back();
    }
}

void Asset::SetEnabled(bool enabled) {
    if (enabled == assetEnabled) {
        return;
    }
    // Set before the hook runs, so that a hook asking for the same state again returns at once.
    assetEnabled = enabled;
    Guarded(assetName, [&] { enabled ? OnEnable() : OnDisable(); });
}

void Asset::Adopt(std::unique_ptr<Asset> asset) {
    PerRun<LoadedAssets>().all.emplace_back(std::move(asset))->SetEnabled(true);
}

} // namespace palq
