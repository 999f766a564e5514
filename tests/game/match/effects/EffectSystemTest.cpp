/*
 * Starts the match's effects in one burst, checks that their particle systems emit and end within
 * the time their emitter allows, and then counts that everything has gone back. The count of
 * restorable objects under the game field, taken before the burst and after it, is the measure.
 */
#include "game/match/board/BaseRestore.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using Effects = MatchTest;

TEST_F(Effects, EveryEmitterPlaysAndComesBackAfterItsLastParticle) {
    using E = EffectSystem;
    Open("");
    E& effects = *E::Instance;
    const auto effectsOut = [] { return Match().GameField->GetAllInChildren<BaseRestore>(); };
    // Anything brief that the opening of the board set off should be over before the baseline is
    // counted, or the last comparison would be off.
    Wait(2);
    const std::size_t before = effectsOut().size();

    for (const auto play :
         {&E::BombBigEffect, &E::SpiralEffect, &E::DonutEffect, &E::ClamEffect, &E::CashItemEffect, &E::HammerEffect,
          &E::SmokeEffect, &E::RainbowX2Effect, &E::JamEffect, &E::MagicColorEffect, &E::S_TreeEffect,
          &E::JewelTreeEffect, &E::ItemChangeEffect, &E::ItemCombineEffect, &E::BigBrustEffect, &E::SwitchEffect}) {
        (effects.*play)({});
    }
    // The loops are split by signature, since one list holds member pointers of a single type. The
    // highest colour index is used here, as it reaches furthest into the images.
    for (const auto play : {&E::WaferEffect, &E::BreadEffect, &E::SpawnEffect, &E::LollyCageEffect,
                            &E::LollyCageEffect2, &E::IceCageEffect, &E::IceCreamEffect, &E::CakeEffect,
                            &E::CrackerEffect, &E::BottleEffect, &E::RelicHideEffect}) {
        (effects.*play)({}, kColorCount - 1);
    }
    for (const auto play : {&E::PieceEffect, &E::ChameleonEffect, &E::TimeBombEffect, &E::BrustEffect, &E::BlockEffect,
                            &E::LineBombEffect}) {
        (effects.*play)({}, ColorType::ORANGE);
    }
    effects.BombEffect({}, ColorType::RED, 90);
    effects.BottleShine({}, ColorType::RED);
    effects.ButterflyEffect(Match().GameField, ColorType::None);

    for (const Ref<ParticleEmitter>& emitter : Match().GameField->GetAllInChildren<ParticleEmitter>()) {
        for (const Ref<ParticleSystem>& system : emitter->Object().GetAllInChildren<ParticleSystem>()) {
            EXPECT_TRUE(system->IsEmitting()) << system->Describe();
            // A system that outlasted its emitter's time would be cut off while particles were
            // still showing.
            EXPECT_LE(system->TotalSeconds(), emitter->DestroyItem) << system->Describe();
        }
    }
    Wait(2.1f);
    EXPECT_EQ(effectsOut().size(), before);
}

} // namespace
} // namespace palq
