#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/core/level/ItemType.hpp"

namespace palq {

class Board;
class FXLaser;
class FXProjectile;
class GameSettings;
class Item;
class MatchModel;
class ParticleEmitter;
class SpriteRenderer;

/// Plays the short-lived effects of a match from the object pool. Positions are in the world. Only the ghost's owl
/// changes the board.
class EffectSystem : public Component {
public:
    using Items = std::vector<Ref<Item>>;

    static inline Ref<EffectSystem> Instance;

    // Set by the scene. A template carries a ParticleEmitter unless its comment names something else.
    Ref<GameSettings> Game;
    /// An ItemEffect.
    Template PF_DefaultEffect;
    Template PF_DefaultPiece;
    Template PF_BombEffect;
    Template PF_BombBigEffect;
    Template PF_SpiralEffect;
    Template PF_DonutEffect;
    Template PF_TimeBombPieceEffect;
    Template PF_TimeBombClearEffect;
    Template PF_CashItemEffect;
    /// An FXLaser.
    Template PF_RainbowLaserEffect;
    /// Two looks, the children "Missile" and "Owl", of which one is shown.
    Template PF_RainbowMissileEffect;
    Template PF_SmokeEffect;
    Template PF_ButterflyEffect;
    Template PF_RainBowX2Effect;
    Template PF_ChameleonEffect;
    Template PF_HammerEffect;
    Template PF_WaferEffect;
    Template PF_BreadEffect;
    Template PF_LollyCageEffect;
    Template PF_LollyCageEffect2;
    Template PF_IceCageEffect;
    Template PF_IceCreamEffect;
    Template PF_CakeEffect;
    Template PF_JamEffect;
    Template PF_CrackerEffect;
    Template PF_BottleEffect;
    Template PF_BottleShine;
    Template PF_MagicColorEffect;
    Template PF_S_TreeEffect;
    Template PF_JewelTreeEffect;
    Template PF_RelicHideEffect;
    Template PF_SpawnEffect;
    /// An FXProjectile.
    Template PF_LineEffect;
    Template PF_LineBombEffect;
    Template PF_ItemChangeEffect;
    /// A SignEffect.
    Template PF_SignEffect;
    Template PF_BigBrustEffect;
    Template PF_BlockEffect;
    Template PF_ItemCombineEffect;
    Template PF_ClamEffect;

    void BombBigEffect(Vec3 pos) { Emit(PF_BombBigEffect, pos); }
    void SpiralEffect(Vec3 pos) { Emit(PF_SpiralEffect, pos); }
    void DonutEffect(Vec3 pos) { Emit(PF_DonutEffect, pos); }
    void ClamEffect(Vec3 pos) { Emit(PF_ClamEffect, pos); }
    void CashItemEffect(Vec3 pos) { Emit(PF_CashItemEffect, pos); }
    void HammerEffect(Vec3 pos) { Emit(PF_HammerEffect, pos); }
    void SmokeEffect(Vec3 pos) { Emit(PF_SmokeEffect, pos); }
    void RainbowX2Effect(Vec3 pos) { Emit(PF_RainBowX2Effect, pos); }
    void JamEffect(Vec3 pos) { Emit(PF_JamEffect, pos); }
    void MagicColorEffect(Vec3 pos) { Emit(PF_MagicColorEffect, pos); }
    void S_TreeEffect(Vec3 pos) { Emit(PF_S_TreeEffect, pos); }
    void JewelTreeEffect(Vec3 pos) { Emit(PF_JewelTreeEffect, pos); }
    void ItemChangeEffect(Vec3 pos) { Emit(PF_ItemChangeEffect, pos); }
    void ItemCombineEffect(Vec3 pos) { Emit(PF_ItemCombineEffect, pos); }
    void BigBrustEffect(Vec3 pos) { Emit(PF_BigBrustEffect, pos); }

    // `index` is the group of frames to show: mostly the defence that is left, for a cracker its colour's group.
    void WaferEffect(Vec3 pos, int index) { Emit(PF_WaferEffect, pos, index); }
    void BreadEffect(Vec3 pos, int index) { Emit(PF_BreadEffect, pos, index); }
    void SpawnEffect(Vec3 pos, int index) { Emit(PF_SpawnEffect, pos, index); }
    void LollyCageEffect(Vec3 pos, int index) { Emit(PF_LollyCageEffect, pos, index); }
    void LollyCageEffect2(Vec3 pos, int index) { Emit(PF_LollyCageEffect2, pos, index); }
    void IceCageEffect(Vec3 pos, int index) { Emit(PF_IceCageEffect, pos, index); }
    void IceCreamEffect(Vec3 pos, int index) { Emit(PF_IceCreamEffect, pos, index); }
    void CakeEffect(Vec3 pos, int index) { Emit(PF_CakeEffect, pos, index); }
    void CrackerEffect(Vec3 pos, int index) { Emit(PF_CrackerEffect, pos, index); }
    void BottleEffect(Vec3 pos, int index) { Emit(PF_BottleEffect, pos, index); }
    void RelicHideEffect(Vec3 pos, int index) { Emit(PF_RelicHideEffect, pos, index); }

    // Crumbs of a colour
    void PieceEffect(Vec3 pos, ColorType color);
    void ChameleonEffect(Vec3 pos, ColorType color);
    void TimeBombEffect(Vec3 pos, ColorType color);

    // The default piece effect
    void SwitchEffect(Vec3 pos);
    /// Powder and crumbs.
    void BrustEffect(Vec3 pos, ColorType color);
    /// Powder alone.
    void PounderEffect(Vec3 pos, ColorType color);
    void BrustEffet_NotPiece(Vec3 pos, ColorType color) { PounderEffect(pos, color); }

    // Tinted emitters
    /// `alpha` is from 0 to 255.
    void BombEffect(Vec3 pos, ColorType color, float alpha);
    void BlockEffect(Vec3 pos, ColorType color);
    ParticleEmitter& BottleShine(Vec3 pos, ColorType color);
    /// A trail that travels with `parent`.
    void ButterflyEffect(Ref<SceneObject> parent, ColorType color);
    void LineBombEffect(Vec3 pos, ColorType color);

    /// A projectile for the caller to aim and play.
    FXProjectile& GetLineEffect();
    /// Pulses over the sprite for `time` seconds, taking `brightnessDuration` each way.
    void SignEffect(Ref<SpriteRenderer> spr, float brightness, float brightnessDuration, float time);
    /// Rattles a piece that is about to burst.
    static void Quiver(SceneObject& piece, float seconds);

    // Missiles and lasers, from `parent` (EffectShots.cpp). The caller starts and owns the routines.

    void RainbowMissileEffect(Ref<SceneObject> parent, Ref<Item> target, float time);
    /// On arrival the owl turns the cell's piece into a bomb.
    void OwlEffect(Ref<SceneObject> parent, Ref<Board> target, float time);
    Routine RainbowLaserEffects(Ref<SceneObject> parent, Items targets, float hitWaitTime, Callback<> callback);
    Routine Rainbow2xMissileEffects(Ref<SceneObject> parent, Items targets, float time, float effectDealy,
                                    Callback<> callback);
    Routine Rainbow2xLaserEffects(Ref<SceneObject> parent, Items targets, float time, Callback<> callback);

    /// The colour's group of frames in a sheet that is sorted by colour; -1 for None.
    static int GetTextureIndex(ColorType color) { return ToInt(color) - 1; }
    static Color GetColor(ColorType color);
    /// The pure colour of line blasts; white for anything but the six colours.
    static Color GetLineColor(ColorType color);

private:
    using Lasers = std::vector<Ref<FXLaser>>;
    enum class MissileLook { Missile, Owl };

    void OnCreate() override;
    void OnStart() override;

    template <class T>
    T& Take(const Template& source) const;
    ParticleEmitter& Emit(const Template& source, Vec3 pos, int group = 0);
    ParticleEmitter& Emit(const Template& source, Vec3 pos, Color tint);

    void LaunchMissile(MissileLook look, SceneObject& parent, Vec3 to, float time, Callback<> arrive);
    void DropBomb(Board& target);
    void ShowHit(const Item& target);
    FXLaser& TakeLaser(SceneObject& parent, const Item& target, float growSeconds);
    static void PutAway(const Lasers& lasers);

    Ref<MatchModel> matchMgr;
};

} // namespace palq
