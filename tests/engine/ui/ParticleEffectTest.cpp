/*
 * Tests a particle effect widget mostly by advancing it by hand, so emission, ageing and movement
 * can be counted without running frames. A helper makes a stopped, empty effect; each test sets
 * its fields, starts it with Play or Emit, simulates some seconds and reads the live particles.
 * Play needs its settings in place first because the opening burst comes out inside that call. The
 * tests for showing and hiding and for the time scale use real frames instead, and the last one
 * builds an effect from layout text.
 */
#include "engine/ui/ParticleEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "UiFixture.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/PanelLayout.h"

namespace {

using engine::Color;
using engine::ParticleEffect;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

class ParticleEffectTest : public UiFixture {
 protected:
  // An effect that waits to be played, its particles living long enough to be counted.
  ParticleEffect& Effect(const std::string& name = "Sparks") {
    ParticleEffect& effect =
        *Widget(name, {0, 0}, {100, 50}).gameObject().AddComponent<ParticleEffect>();
    // An effect may start playing as soon as it is added to a visible widget. Stop alone leaves
    // live particles behind, so Clear is needed as well.
    effect.Stop();
    effect.Clear();
    effect.lifetime = {10.0f, 10.0f};
    effect.burstCount = 0;
    return effect;
  }

  // Simulates whole steps, so a time that is not a multiple of step is rounded up: 0.3 s in steps
  // of 0.25 runs 0.5 s. The small margin absorbs float error in t; without it, nine additions of
  // 0.05 could end just below 0.45 and cause a tenth step.
  static void Run(ParticleEffect& effect, float seconds, float step = 0.25f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) effect.Simulate(step);
  }
};

struct EmissionCase {
  const char* name;
  int burst;
  float rate;
  // Seconds between bursts; 0 means that the burst at the start is the only one.
  float burstInterval;
  // Seconds of emission; 0 means that it goes on until stopped.
  float duration;
  int maxParticles;
  float seconds;
  int expected;
  bool playingAfter;
};

class ParticleEmission : public ParticleEffectTest,
                         public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, EmitsItsBurstsAndRateWithinItsLimits) {
  const EmissionCase& c = GetParam();
  ParticleEffect& effect = Effect();
  effect.burstCount = c.burst;
  effect.emissionRate = c.rate;
  effect.burstInterval = c.burstInterval;
  effect.duration = c.duration;
  effect.maxParticles = c.maxParticles;
  effect.Play();
  Run(effect, c.seconds);
  // Particles live 10 s here and no case runs longer than 1 s, so the live count is also the
  // number emitted.
  EXPECT_EQ(effect.particleCount(), c.expected);
  EXPECT_EQ(effect.IsPlaying(), c.playingAfter);
}

// BurstAndRate gives 8 + 20 * 0.5 = 18. RepeatedBursts fires at 0, 0.5 and 1.0 s, the end
// included, so 3 * 5 = 15. DurationEndsEmission stops after 20 * 0.5 = 10 and no longer counts as
// playing. With an interval of 1e-9 s, one step of 0.25 s holds about 250 million bursts, so
// emission must give up at the cap and not work through them all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleEmission,
    ::testing::Values(EmissionCase{"BurstOnPlay", 12, 0, 0, 0, 100, 1.0f, 12, true},
                      EmissionCase{"RatePerSecond", 0, 20, 0, 0, 100, 1.0f, 20, true},
                      EmissionCase{"BurstAndRate", 8, 20, 0, 0, 100, 0.5f, 18, true},
                      EmissionCase{"RepeatedBursts", 5, 0, 0.5f, 0, 100, 1.0f, 15, true},
                      EmissionCase{"DurationEndsEmission", 0, 20, 0, 0.5f, 100, 1.0f, 10, false},
                      EmissionCase{"CappedByMaxParticles", 50, 20, 0, 0, 30, 1.0f, 30, true},
                      EmissionCase{"TinyBurstIntervalFillsToTheCap", 1, 0, 1e-9f, 0, 40, 1.0f, 40,
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleEffectTest, ParticlesDieAtTheEndOfTheirDrawnLifetime) {
  ParticleEffect& effect = Effect();
  effect.lifetime = {0.5f, 1.0f};
  effect.burstCount = 40;
  effect.Play();
  for (const engine::Particle& p : effect.particles()) {
    EXPECT_GE(p.startLifetime, 0.5f);
    EXPECT_LE(p.startLifetime, 1.0f);
  }
  // The checks fall at 0.45, 0.75 and 1.05 s: before the shortest life, midway through the range,
  // and after the longest. They keep clear of 0.5 and 1.0, where rounding could decide.
  Run(effect, 0.45f, 0.05f);
  EXPECT_EQ(effect.particleCount(), 40) << "none dies before its shortest life";
  Run(effect, 0.3f, 0.05f);
  EXPECT_GT(effect.particleCount(), 0);
  EXPECT_LT(effect.particleCount(), 40) << "lives are drawn apart, so they end apart";
  Run(effect, 0.3f, 0.05f);
  EXPECT_EQ(effect.particleCount(), 0);
}

// Size and colour follow their keys over a life and the widget's colour; gravity bends a path
// downwards.
TEST_F(ParticleEffectTest, SizeColourAndPathFollowTheSettings) {
  ParticleEffect& effect = Effect();
  effect.lifetime = {2.0f, 2.0f};
  effect.startSpeed = {0.0f, 0.0f};
  effect.startSize = {10.0f, 10.0f};
  effect.color = Color::white();
  effect.sizeOverLifetime = {1.0f, 3.0f};
  effect.colorOverLifetime = {Color::white(), Color{1, 1, 1, 0}};
  effect.gravity = 100.0f;
  // Emit adds particles without Play, so exactly one exists and no emission joins it.
  effect.Emit(1);
  Run(effect, 1.0f);
  const engine::Particle& p = effect.particles().front();
  // Halfway through a life of 2 s the size factor is midway between 1 and 3, so 10 * 2 = 20. Alpha
  // is likewise midway between 1 and 0.
  EXPECT_FLOAT_EQ(effect.SizeOf(p), 20.0f);
  EXPECT_NEAR(effect.ColorOf(p).a, 0.5f, 1e-5f);
  // Colour is worked out when asked for, not stored at birth, so the change reaches a particle
  // already in flight: alpha is 0.5 * 0.5 = 0.25.
  effect.color = Color{1, 0, 0, 0.5f};
  EXPECT_NEAR(effect.ColorOf(p).g, 0.0f, 1e-5f) << "the widget's colour tints live particles";
  EXPECT_NEAR(effect.ColorOf(p).a, 0.25f, 1e-5f) << "a fade of the widget fades them";
  EXPECT_FLOAT_EQ(p.position.x, 0.0f);
  // Each step changes the velocity first and then moves by it: speeds of 25, 50, 75 and 100 over
  // 0.25 s each add up to 62.5. The exact curve would give 50, so this number depends on both the
  // step size and that order.
  EXPECT_NEAR(p.position.y, -62.5f, 1e-3f);  // four steps of a quarter second from rest
}

struct ConeCase {
  const char* name;
  float direction;
  float spread;
};

class ParticleCone : public ParticleEffectTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(ParticleCone, EveryParticleLeavesWithinTheSpreadAroundTheDirection) {
  const ConeCase& c = GetParam();
  ParticleEffect& effect = Effect();
  effect.direction = c.direction;
  effect.spread = c.spread;
  effect.startSpeed = {50.0f, 150.0f};
  effect.Emit(60);
  for (const engine::Particle& p : effect.particles()) {
    const float speed = std::hypot(p.velocity.x, p.velocity.y);
    EXPECT_GE(speed, 50.0f - 1e-3f);
    EXPECT_LE(speed, 150.0f + 1e-3f);
    const float angle = std::atan2(p.velocity.y, p.velocity.x) * engine::Mathf::Rad2Deg;
    // Wraps the difference into -180 to 180. Straight down is -90 from atan2 but 270 as a
    // direction; the plain difference is -360, which becomes 0.
    const float off = std::remainder(angle - c.direction, 360.0f);
    // The spread is the full width of the cone, so 60 allows 30 degrees to either side.
    EXPECT_LE(std::abs(off), c.spread / 2.0f + 0.01f) << angle;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleCone,
                         ::testing::Values(ConeCase{"StraightUp", 90, 0},
                                           ConeCase{"RightwardFan", 0, 60},
                                           ConeCase{"DownwardHalf", 270, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleEffectTest, EmittingFromTheRectSpreadsTheStartsOverIt) {
  ParticleEffect& effect = Effect();
  effect.emitFromRect = true;
  effect.Emit(50);
  float left = 0.0f;
  float right = 0.0f;
  for (const engine::Particle& p : effect.particles()) {
    // Positions are measured from the centre of the 100 by 50 rect, hence limits of 50 and 25.
    EXPECT_LE(std::abs(p.position.x), 50.0f);
    EXPECT_LE(std::abs(p.position.y), 25.0f);
    left = std::min(left, p.position.x);
    right = std::max(right, p.position.x);
  }
  // The starts are random, so only a loose reach is asked for. If they are even across the width,
  // the chance that none of 50 falls left of -20 is 0.7 to the 50th, about 2 in 100 million.
  EXPECT_LT(left, -20.0f);
  EXPECT_GT(right, 20.0f);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndLetsTheLiveParticlesRunOut) {
  ParticleEffect& effect = Effect();
  effect.lifetime = {1.0f, 1.0f};
  effect.burstCount = 6;
  effect.emissionRate = 20.0f;
  effect.Play();
  ASSERT_TRUE(effect.IsPlaying());
  Run(effect, 0.5f);
  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  // Six from the burst and 20 * 0.5 = 10 from the rate. Stop itself removes none of them.
  EXPECT_EQ(effect.particleCount(), 16);
  // The burst reaches its full life of 1 s here, while the ten that came later are still younger
  // than that.
  Run(effect, 0.5f);
  EXPECT_EQ(effect.particleCount(), 10) << "the burst ran out, nothing new came";
  Run(effect, 0.5f);
  EXPECT_EQ(effect.particleCount(), 0);
  effect.Play();
  EXPECT_EQ(effect.particleCount(), 6) << "playing again bursts again";
}

// Panels only show and hide the effect's widget: showing plays it afresh, hiding empties it.
TEST_F(ParticleEffectTest, ShowingTheWidgetPlaysItAndHidingEmptiesIt) {
  engine::RectTransform& root = Widget("ParticleRoot", {0, 0}, {100, 100});
  // The root is hidden before the effects are added, so their fields can be set before anything
  // plays.
  root.gameObject().SetActive(false);
  engine::RectTransform& holder = Widget("Effect", {0, 0}, {100, 100}, &root);
  ParticleEffect& shown = *holder.gameObject().AddComponent<ParticleEffect>();
  shown.burstCount = 15;
  ParticleEffect& quiet =
      *Widget("Quiet", {0, 0}, {10, 10}, &root).gameObject().AddComponent<ParticleEffect>();
  quiet.playOnShow = false;
  EXPECT_EQ(shown.particleCount(), 0) << "a hidden effect does not play";

  root.gameObject().SetActive(true);
  EXPECT_TRUE(shown.IsPlaying());
  EXPECT_EQ(shown.particleCount(), 15);
  EXPECT_FALSE(quiet.IsPlaying());
  EXPECT_EQ(quiet.particleCount(), 0);

  Step(3);
  root.gameObject().SetActive(false);
  EXPECT_FALSE(shown.IsPlaying());
  EXPECT_EQ(shown.particleCount(), 0);
  root.gameObject().SetActive(true);
  // Exactly one new burst: nothing is left over from the first showing.
  EXPECT_EQ(shown.particleCount(), 15);
}

// Windows that stop the match set the time scale to 0; their effects still move on real time.
TEST_F(ParticleEffectTest, AtTimeScaleZeroOnlyRealTimeEffectsAdvance) {
  ParticleEffect& real = Effect("Real");
  ParticleEffect& game = Effect("Game");
  // Only this one is switched to game time; the other relies on the default, which is real time.
  game.unscaledTime = false;
  for (ParticleEffect* effect : {&real, &game}) {
    effect->lifetime = {0.5f, 0.5f};
    effect->burstCount = 10;
    effect->Play();
  }
  engine::Time::SetTimeScale(0.0f);
  // Enough frames to outlast the 0.5 s lifetimes in real time.
  Step(40);
  EXPECT_EQ(real.particleCount(), 0) << "real time ran their lives out";
  EXPECT_EQ(game.particleCount(), 10) << "game time stands still";
  EXPECT_FLOAT_EQ(game.particles().front().remainingLifetime, 0.5f);
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ParticleEffectTest, TheSameSeedDrawsTheSameParticles) {
  ParticleEffect& a = Effect("A");
  ParticleEffect& b = Effect("B");
  ParticleEffect& c = Effect("C");
  a.seed = b.seed = 7;
  c.seed = 8;
  for (ParticleEffect* effect : {&a, &b, &c}) {
    effect->burstCount = 20;
    effect->lifetime = {0.5f, 2.0f};
    effect->Play();
    // One step lets the drawn velocities show in the positions. It is shorter than the shortest
    // life of 0.5 s, so no particle is removed and equal indexes still mean equal draws.
    Run(*effect, 0.25f);
  }
  ASSERT_EQ(a.particleCount(), 20);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const engine::Particle& pa = a.particles()[static_cast<std::size_t>(i)];
    const engine::Particle& pb = b.particles()[static_cast<std::size_t>(i)];
    const engine::Particle& pc = c.particles()[static_cast<std::size_t>(i)];
    EXPECT_EQ(pa.position, pb.position);
    EXPECT_EQ(pa.startLifetime, pb.startLifetime);
    // One differing position is enough; some could agree by chance.
    differs = differs || !(pa.position == pc.position);
  }
  EXPECT_TRUE(differs) << "another seed draws other particles";
}

// Sparks are looks only: however often they play, the match's random draws stay the same.
TEST_F(ParticleEffectTest, UnseededPlaysDifferAndLeaveTheGameRandomStreamAlone) {
  ParticleEffect& effect = Effect();
  effect.burstCount = 5;
  // The first seeding finds the value an undisturbed stream gives next. Seeding again rewinds it,
  // so any draw the effect took from this stream would shift the value read at the end.
  engine::Random::InitState(5);
  const float untouched = engine::Random::value();
  engine::Random::InitState(5);
  effect.Play();
  // A copy, not a reference, because Clear and the next Play replace the stored particles.
  const engine::Particle first = effect.particles().front();
  effect.Clear();
  effect.Play();
  EXPECT_FALSE(effect.particles().front().velocity == first.velocity) << "each play draws anew";
  EXPECT_EQ(engine::Random::value(), untouched);
}

TEST_F(ParticleEffectTest, ALayoutNodeOfKindParticlesMakesAConfiguredEffect) {
  // A comma separates the two ends of a range, as in lifetime=0.4,0.9, and a semicolon separates
  // the keys of a list, so colorOverLifetime gets two colours.
  const auto tree = engine::PanelLayout::ToTemplate(
      "TestLayoutPanel Panel\n"
      "  Root Particles size=300,80 sprite=UI/TestSprite color=#FFD040 burstCount=25 "
      "lifetime=0.4,0.9 startSpeed=80,160 spread=120 gravity=300 "
      "colorOverLifetime=#FFFFFFFF;#FFFFFF00 playOnShow=false seed=3\n",
      "UI/TestLayoutPanel.layout");
  const Ref<SceneObject> root =
      engine::Instantiate(engine::ObjectTemplate::FromJson(tree["children"][0], "Root"));
  ASSERT_TRUE(root);
  const Ref<ParticleEffect> effect = root->GetComponent<ParticleEffect>();
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->sprite);
  EXPECT_NEAR(effect->color.b, 0x40 / 255.0f, 1e-4f);
  EXPECT_EQ(effect->burstCount, 25);
  EXPECT_EQ(effect->lifetime, (Vector2{0.4f, 0.9f}));
  EXPECT_FLOAT_EQ(effect->gravity, 300.0f);
  EXPECT_EQ(effect->colorOverLifetime.size(), 2u);
  EXPECT_FALSE(effect->raycastTarget) << "effects let taps through unless told";
  // With playOnShow=false, instantiating the effect does not start it, so the 25 particles below
  // come from Play alone.
  EXPECT_FALSE(effect->IsPlaying());
  effect->Play();
  EXPECT_EQ(effect->particleCount(), 25);
}

}  // namespace
