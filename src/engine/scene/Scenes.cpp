/*
 * Keeps the list of known scenes and turns requests about them into calls on the SceneTree.
 * Register fills the catalogue, and an index is a place in it. Load looks a scene up there and
 * queues it, so nothing has changed yet when it returns. Both the catalogue and the tree are
 * reached through PerRun.
 */
#include "engine/scene/Scenes.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/SceneTree.hpp"

namespace palq {
namespace {

struct Catalogue {
    struct Entry {
        std::string name;
        ObjectBuilder build;
    };

    int IndexOf(std::string_view name) const {
        // The first of two entries with the same name is found; the later one can be loaded only
        // by its index.
        const auto found = std::ranges::find(entries, name, &Entry::name);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    std::vector<Entry> entries;
};

} // namespace

void Scenes::Register(std::string name, ObjectBuilder build) {
    PerRun<Catalogue>().entries.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        throw std::out_of_range(fmt::format("No scene is named \"{}\"", name));
    }
    Load(index, mode);
}

void Scenes::Load(int index, LoadMode mode) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(fmt::format("No scene has the index {}", index));
    }
    const Catalogue::Entry& entry = PerRun<Catalogue>().entries[index];
    // Name and builder are copied into the queue, so later registrations cannot disturb a waiting
    // load.
    PerRun<SceneTree>().LoadLater(entry.name, entry.build, mode == LoadMode::Single);
}

void Scenes::Unload(std::string_view name) {
    // Not checked against the catalogue: a name that no loaded scene has leaves the tree as it is.
    PerRun<SceneTree>().UnloadLater(std::string(name));
}

int Scenes::IndexOf(std::string_view name) {
    return PerRun<Catalogue>().IndexOf(name);
}

int Scenes::Count() {
    return static_cast<int>(PerRun<Catalogue>().entries.size());
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(Roots(), [&](const Ref<SceneObject>& root) { return root->Name() == name; });
}

std::string Scenes::ActiveName() {
    // Asking creates the unnamed scene when none is loaded.
    return PerRun<SceneTree>().ActiveRoot().Name();
}

int Scenes::ActiveIndex() {
    return PerRun<Catalogue>().IndexOf(ActiveName());
}

void Scenes::MakePersistent(SceneObject& object) {
    object.SetParent(PerRun<SceneTree>().PersistentRoot());
}

SceneObject& Scenes::Overlay() {
    return PerRun<SceneTree>().OverlayRoot();
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    return PerRun<SceneTree>().Roots();
}

} // namespace palq
