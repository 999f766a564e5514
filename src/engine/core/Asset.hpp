#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/Ref.hpp"

namespace palq {

/// A named data object that lives outside the scenes for the rest of the run, shared by all that hold a Ref to it.
class Asset : public Referable {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Makes a T and enables it.
    template <std::derived_from<Asset> T>
    static Ref<T> Create(std::string name) {
        return Create<T>(std::move(name), [](T&) {});
    }

    /// Makes a T, has `setUp` fill in its fields and then enables it.
    template <std::derived_from<Asset> T, std::invocable<T&> SetUp>
    static Ref<T> Create(std::string name, SetUp&& setUp) {
        auto owned = std::make_unique<T>();
        T& asset = *owned;
        asset.SetName(std::move(name));
        setUp(asset);
        Adopt(std::move(owned));
        return &asset;
    }

    /// Disables every asset, the newest first, and destroys them. The engine does so when the run ends.
    static void UnloadAll();

    const std::string& Name() const { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

    bool IsEnabled() const { return assetEnabled; }
    void SetEnabled(bool enabled);

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    static void Adopt(std::unique_ptr<Asset> asset);

    std::string assetName;
    bool assetEnabled = false;
};

} // namespace palq
