#include "engine/render/Frame.hpp"

#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq {
namespace {

/// What one camera sees.
class View {
public:
    explicit View(const Camera& viewCamera) : camera(&viewCamera) {}

    const Camera& SeenBy() const { return *camera; }

    void Add(Renderer& renderer) { entries.push_back({renderer.Sorting(), entries.size(), &renderer}); }

    void Add(const SpriteMask& mask) {
        const Vec3 a = mask.Object().LocalToWorld({mask.Area.min, -mask.Depth});
        const Vec3 b = mask.Object().LocalToWorld({mask.Area.max, -mask.Depth});
        const auto place = std::ranges::upper_bound(maskDepths, a.z);
        maskAreas.insert(maskAreas.begin() + (place - maskDepths.begin()),
                         {camera->WorldToScreen(glm::min(a, b)), camera->WorldToScreen(glm::max(a, b))});
        maskDepths.insert(place, a.z);
    }

    void Draw(DrawList& list) {
        std::ranges::sort(entries, {}, [](const Entry& entry) {
            return std::tuple(entry.key.layer, entry.key.order, entry.key.rank, -entry.key.z, entry.placeInTree);
        });
        const Mat4 worldToScreen = camera->WorldToScreenMatrix();
        for (const Entry& entry : entries) {
            Renderer& renderer = *entry.renderer;
            list.CurrentPen() = {.localToWorld = renderer.Object().WorldMatrix(),
                                 .worldToScreen = worldToScreen,
                                 .tint = renderer.Color,
                                 .blend = renderer.Blend,
                                 .clip = Screen::Area(),
                                 .masking = renderer.Masking,
                                 .masks = MasksFor(renderer)};
            try {
                renderer.Emit(list);
            } catch (const std::exception& error) {
                Log::Error("Drawing {}: {}", renderer.Describe(), error.what());
            }
        }
        list.CurrentPen() = {};
    }

private:
    struct Entry {
        SortKey key;
        std::size_t placeInTree;
        Renderer* renderer;
    };

    std::span<const Rect> MasksFor(const Renderer& renderer) const {
        if (renderer.Masking != Masking::BehindMasks) {
            return maskAreas;
        }
        const auto firstNotNearer = std::ranges::lower_bound(maskDepths, renderer.Object().Position().z);
        return std::span(maskAreas).first(firstNotNearer - maskDepths.begin());
    }

    const Camera* camera;
    std::vector<Entry> entries;
    /// The masks on the screen and their z, from near to far.
    std::vector<Rect> maskAreas;
    std::vector<float> maskDepths;
};

enum class Role { None, Stage, Renderer, Mask };

/// What drawing makes of a component. A cast of each component in every frame costs more than the rest of the walk,
/// and its answer depends on the class alone, so it is kept for each class.
Role RoleOf(Component& component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [place, isNew] = roles.try_emplace(&typeid(component), Role::None);
    if (isNew) {
        if (dynamic_cast<const Stage*>(&component)) {
            place->second = Role::Stage;
        } else if (dynamic_cast<const Renderer*>(&component)) {
            place->second = Role::Renderer;
        } else if (dynamic_cast<const SpriteMask*>(&component)) {
            place->second = Role::Mask;
        }
    }
    return place->second;
}

/// Walks the active part of the scenes and hands what is seen to the views.
class Collector {
public:
    /// Null for a camera that is gone or not live.
    View* ViewOf(const Ref<Camera>& camera) {
        if (!camera || !camera->IsLive()) {
            return nullptr;
        }
        const auto found = std::ranges::find_if(views, [&](const View& view) { return camera == &view.SeenBy(); });
        return found == views.end() ? &views.emplace_back(*camera) : &*found;
    }

    void Collect(const SceneObject& object, View* view) {
        if (!object.IsActiveInScene()) {
            return;
        }
        roles.clear();
        for (const auto& component : object.Components()) {
            const Role role = roles.emplace_back(RoleOfKept(*component));
            if (role == Role::Stage) {
                view = ViewOf(static_cast<const Stage&>(*component).Camera);
            }
        }
        for (std::size_t index = 0; view && index < roles.size(); ++index) {
            Component& component = *object.Components()[index];
            if (!component.IsLive()) {
                continue;
            }
            if (roles[index] == Role::Renderer) {
                view->Add(static_cast<Renderer&>(component));
            } else if (roles[index] == Role::Mask) {
                view->Add(static_cast<const SpriteMask&>(component));
            }
        }
        for (int index = 0; index < object.ChildCount(); ++index) {
            Collect(object.Child(index), view);
        }
    }

    void Draw(DrawList& list) {
        std::ranges::sort(views, {}, [](const View& view) { return view.SeenBy().Depth; });
        for (View& view : views) {
            view.Draw(list);
        }
    }

private:
    /// A walk meets the same few classes again and again, and a look in this costs less than one in all of them.
    Role RoleOfKept(Component& component) {
        // The lowest bits of where a type lies are the same for all.
        constexpr int kAlignmentBits = 3;
        const std::type_info* type = &typeid(component);
        auto& [kept, role] =
            recentRoles.at((reinterpret_cast<std::uintptr_t>(type) >> kAlignmentBits) % recentRoles.size());
        if (kept != type) {
            kept = type;
            role = RoleOf(component);
        }
        return role;
    }

    std::deque<View> views;
    /// Of the components of the object being walked; kept for its memory.
    std::vector<Role> roles;
    /// The classes met last, by where their types lie.
    std::array<std::pair<const std::type_info*, Role>, 32> recentRoles{};
};

} // namespace

void BuildFrame(DrawList& list) {
    Collector collector;
    View* mainView = collector.ViewOf(Camera::Main());
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        collector.Collect(*root, mainView);
    }
    list.Clear();
    collector.Draw(list);
}

} // namespace palq
