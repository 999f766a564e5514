#pragma once

#include <optional>
#include <string>

#include "engine/render/SpriteRenderer.hpp"
#include "slot/machine/reels/SlotIcon.hpp"

namespace palq::slot {

class IconSpriteDeformerMesh;
class SlotController;
class SlotGroupBehavior;
class WinSymbolBehavior;

/// One tile of a reel: the symbol that it shows, its blurred look while it moves fast, and its win effects. A tile
/// template holds it beside a SpriteRenderer (or a curved mesh) and a collider, so that ray casters can find it.
class SlotSymbol : public Component {
public:
    Ref<SpriteRenderer> sR;
    Ref<IconSpriteDeformerMesh> deformer;
    /// What the tile shows behind its symbol, which hides the far half of the drum. It is drawn only while the tile
    /// rests: a reel's window holds a backing of its own, which stands for those of a turning reel.
    Ref<SpriteRenderer> backing;
    bool useDeformer = false;
    int defaultSortingOrder = 10;
    int defaultSortingLayerID = 0;

    CallbackList<SlotSymbol&> WinShowEvent;
    CallbackList<SlotSymbol&> WinShowCancelEvent;

    /// In units a second, measured each frame at rest and on each step of a turning reel.
    float speed = 0;
    Vec3 pos{};
    Vec3 oldPos{};

    const std::optional<SlotIcon>& Icon() const { return icon; }
    int IconID() const { return iconID; }
    Ref<SlotGroupBehavior> Reel() const { return reel; }
    Ref<SlotController> Slot() const { return slot; }
    Ref<SceneObject> Particles() const { return particles; }
    Ref<WinSymbolBehavior> WinObject() const { return wsb; }

    /// Takes its speed and look from where it stands now, `seconds` after it last did; `again` in the same frame,
    /// from where it stood before that frame.
    void FollowPlace(float seconds, bool again = false);
    void SetIcon(const std::optional<SlotIcon>& newIcon, int newIconID);
    void SetIcon(bool blur);
    void ShowSymbol();
    void HideSymbol();
    Sprite GetSprite() const { return icon ? icon->iconSprite : Sprite(); }
    int GetSortingOrder() const;
    int GetSortingLayerID() const;

    /// Starts, or with false ends, the particles of a win.
    void ShowParticles(bool activate, const Template& particlesTemplate);
    /// Lays the win effect tagged `tag` over the tile: the icon's own, else the machine's.
    void ShowWinTemplate(std::string_view tag);
    void DestroyWinObject();

    std::string ToString() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetRendererEnabled(bool enabled);
    /// Shows the tile only on the near half of the drum, and its backing only there at rest.
    void FollowDrum();

    std::optional<SlotIcon> icon;
    int iconID = 0;
    bool symbolShown = true;
    bool facesFront = true;
    /// Where it stood before the frame in which it last took its place.
    Vec3 placeBefore{};
    Ref<SlotGroupBehavior> reel;
    Ref<SlotController> slot;
    Ref<SceneObject> particles;
    Ref<WinSymbolBehavior> wsb;
};

} // namespace palq::slot
