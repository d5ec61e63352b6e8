/*
 * Drives a particle system through real frames: a test emits or writes particles, advances time
 * with Step, and reads the live ones back as a copy. The fixture leaves the system switched on but
 * idle at (1, 0, 0), with no emission by rate, so that counts follow from what the test itself
 * does. To change a live particle a test reads the buffer, edits it and hands it back through
 * SetParticles. Expected positions and ages rest on the shared frame length, a speed of 2 and a
 * life of 1 s, unless a test sets its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::Particle;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

// A power of two, so that sums of frames are exact in float and a life of 1 s ends on exactly the
// eighth step.
constexpr float kFrame = 0.125f;

class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Runtime::SetFrameTime(kFrame);
    emitter_ = engine::SceneObject::Create("Sparks");
    // The component goes onto an inactive object, so that its settings, playOnAwake above all, are
    // in place before it first comes on.
    emitter_->SetActive(false);
    system_ = emitter_->AddComponent<ParticleSystem>();
    system_->playOnAwake = false;
    system_->emissionRate = 0;
    system_->startSpeed = 2;
    system_->startLifetime = 1;
    emitter_->transform().SetPosition({1, 0, 0});
    emitter_->SetActive(true);
  }

  ParticleSystem& system() { return *system_; }
  // Returns a snapshot. The buffer is sized to the maximum first, because GetParticles fills no
  // more than the room it finds, and is then cut to the count it returned.
  std::vector<Particle> Read() {
    std::vector<Particle> buffer(static_cast<std::size_t>(system().maxParticles));
    buffer.resize(static_cast<std::size_t>(system().GetParticles(buffer)));
    return buffer;
  }

  engine::Ref<engine::SceneObject> emitter_;

 private:
  engine::Ref<ParticleSystem> system_;
};

TEST_F(ParticleSystemTest, EmittedParticlesMoveAgeAndDieAtTheEndOfTheirLife) {
  system().Emit(3);
  ASSERT_EQ(system().particleCount(), 3);
  auto live = Read();
  EXPECT_EQ(live[0].position, Vector3(1, 0, 0));
  EXPECT_EQ(live[0].velocity, Vector3(0, 0, 2));  // along the emitter's forward axis
  EXPECT_FLOAT_EQ(live[0].remainingLifetime, 1.0f);
  // Two steps are 0.25 s: at speed 2 that is 0.5 along z, and it leaves 1 - 0.25 = 0.75 s of life.
  Step(2);
  live = Read();
  EXPECT_EQ(live[2].position, Vector3(1, 0, 0.5f));
  EXPECT_FLOAT_EQ(live[2].remainingLifetime, 0.75f);
  // Seven steps in all leave 0.125 s, so the three are still there; the eighth brings the life to
  // 0 and removes them.
  Step(5);
  EXPECT_EQ(system().particleCount(), 3);
  Step(1);
  EXPECT_EQ(system().particleCount(), 0);
}

// One set of keys, with the colour and size expected after the given frames. The expected values
// are final ones, already multiplied by the start colour and start size.
struct LifetimeCase {
  const char* name;
  std::vector<engine::Color> colors;
  std::vector<float> sizes;
  int frames;  // of 0.125 s, in a life of 1 s
  engine::Color color;
  float size;
};

class ParticleLifetime : public ParticleSystemTest,
                         public ::testing::WithParamInterface<LifetimeCase> {};

// The keys spread evenly over the life and blend linearly; they scale the start values.
TEST_P(ParticleLifetime, ColourAndSizeFollowTheKeysOverTheLife) {
  const LifetimeCase& c = GetParam();
  system().startColor = {1.0f, 0.8f, 0.6f, 1.0f};
  system().startSize = 2.0f;
  system().colorOverLifetime = c.colors;
  system().sizeOverLifetime = c.sizes;
  system().Emit(1);
  Step(c.frames);
  // at() throws when no particle is alive, so a case has to stay below the 8 frames of a life.
  const Particle p = Read().at(0);
  const engine::Color color = system().ColorOf(p);
  EXPECT_NEAR(color.r, c.color.r, 1e-4f);
  EXPECT_NEAR(color.g, c.color.g, 1e-4f);
  EXPECT_NEAR(color.b, c.color.b, 1e-4f);
  EXPECT_NEAR(color.a, c.color.a, 1e-4f);
  EXPECT_NEAR(system().SizeOf(p), c.size, 1e-4f);
}

// In HalfwayBlendsTwoKeys 4 frames are half the life: green is 0.5 * 0.8 = 0.4, blue 0.5 * 0.6 =
// 0.3, and size (1 + 3) / 2 * 2 = 4. With three keys the middle one sits at half the life, so 2
// frames are halfway to it: alpha (1 + 0.2) / 2 = 0.6 and size 1.5 * 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, ParticleLifetime,
    ::testing::Values(LifetimeCase{"NoKeysKeepTheStart", {}, {}, 4, {1.0f, 0.8f, 0.6f, 1.0f}, 2.0f},
                      LifetimeCase{"BirthReadsTheFirstKey",
                                   {{1, 1, 1, 1}, {0, 0, 0, 0}},
                                   {0.5f, 3.0f},
                                   0,
                                   {1.0f, 0.8f, 0.6f, 1.0f},
                                   1.0f},
                      LifetimeCase{"HalfwayBlendsTwoKeys",
                                   {{1, 1, 1, 1}, {1, 0, 0, 0}},
                                   {1.0f, 3.0f},
                                   4,
                                   {1.0f, 0.4f, 0.3f, 0.5f},
                                   4.0f},
                      LifetimeCase{"ThreeKeysSplitTheLifeInTwo",
                                   {{1, 1, 1, 1}, {1, 1, 1, 0.2f}, {1, 1, 1, 1}},
                                   {1.0f, 2.0f, 0.0f},
                                   2,
                                   {1.0f, 0.8f, 0.6f, 0.6f},
                                   3.0f},
                      LifetimeCase{"OneKeyHoldsForTheWholeLife",
                                   {{0.5f, 0.5f, 0.5f, 0.5f}},
                                   {2.0f},
                                   6,
                                   {0.5f, 0.4f, 0.3f, 0.5f},
                                   4.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, NeverHoldsMoreThanTheMaximumCount) {
  system().maxParticles = 5;
  system().Emit(3);
  // 3 + 4 would pass the limit of 5, so just two of these four are taken.
  system().Emit(4);
  EXPECT_EQ(system().particleCount(), 5);
  // A negative count must neither emit nor take particles away.
  system().Emit(-2);
  EXPECT_EQ(system().particleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayingEmitsAtTheRateAndABurstUntilStopped) {
  system().emissionRate = 10;  // 1.25 particles per frame
  system().burstCount = 4;
  EXPECT_FALSE(system().isPlaying());
  // The burst comes out within Play itself, before a frame has passed.
  system().Play();
  EXPECT_TRUE(system().isPlaying());
  EXPECT_EQ(system().particleCount(), 4);
  // 4 * 1.25 gives 5 whole particles. The fraction has to carry over from frame to frame; cutting
  // each frame to whole particles would give 4.
  Step(4);
  EXPECT_EQ(system().particleCount(), 4 + 5);
  // Stop ends the emission but leaves the nine live particles to age out.
  system().Stop();
  Step(2);
  EXPECT_EQ(system().particleCount(), 9);
  Step(6);  // the burst dies at 1 s
  EXPECT_LT(system().particleCount(), 9);
  system().Clear();
  EXPECT_EQ(system().particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysWhenTheObjectComesOn) {
  // The fixture has already switched the object on once with playOnAwake off. Switching it off and
  // on again shows that the flag is acted on at a later enabling too, and that the burst needs no
  // step.
  emitter_->SetActive(false);
  system().playOnAwake = true;
  system().burstCount = 2;
  emitter_->SetActive(true);
  EXPECT_TRUE(system().isPlaying());
  EXPECT_EQ(system().particleCount(), 2);
}

TEST_F(ParticleSystemTest, InactiveSystemDoesNotAge) {
  system().Emit(1);
  emitter_->SetActive(false);
  // 20 frames are 2.5 s, well past the life of 1 s, so ageing while switched off would have
  // removed the particle.
  Step(20);
  EXPECT_EQ(system().particleCount(), 1);
}

TEST_F(ParticleSystemTest, WrittenParticlesReplaceTheLiveOnes) {
  system().Emit(3);
  auto live = Read();
  live[0].position = {5, 5, 5};
  live[0].velocity = Vector3::zero();
  // A particle with no life left is still accepted and counted when written; the next step is what
  // removes it.
  live[1].remainingLifetime = 0;
  // The count limits what is taken: the first two of the buffer become the whole list, and the
  // third particle is gone.
  system().SetParticles(live, 2);
  ASSERT_EQ(system().particleCount(), 2);
  EXPECT_EQ(Read()[0].position, Vector3(5, 5, 5));
  Step(1);
  live = Read();
  ASSERT_EQ(live.size(), 1u);  // the one written with no life left is gone
  EXPECT_EQ(live[0].position, Vector3(5, 5, 5));
  // The room in the buffer caps the result, so an empty one receives nothing although a particle
  // is alive.
  std::vector<Particle> small(0);
  EXPECT_EQ(system().GetParticles(small), 0);
}

TEST_F(ParticleSystemTest, EachParticleKeepsItsIdWhileOthersDieAndTheListClosesUp) {
  system().Emit(3);
  auto live = Read();
  EXPECT_NE(live[0].id, 0u);
  EXPECT_NE(live[0].id, live[1].id);
  EXPECT_NE(live[1].id, live[2].id);
  const auto dead = live[0].id;
  const auto third = live[2].id;
  live[0].remainingLifetime = 0.01f;  // dies in the next step, moving the others down
  system().SetParticles(live, 3);
  Step(1);
  system().Emit(1);
  live = Read();
  ASSERT_EQ(live.size(), 3u);
  // The third particle slid from index 2 to index 1 when the first died. An index is therefore no
  // lasting name for a particle across steps, while the id is.
  EXPECT_EQ(live[1].id, third);
  EXPECT_NE(live[2].id, dead);  // a new particle never takes a dead one's id
  EXPECT_NE(live[2].id, third);
}

class ParticleTrigger : public ParticleSystemTest {
 protected:
  // Makes a bare object without a collider component. Given to the trigger module by its
  // transform, it acts in these tests as a point at its position.
  engine::Ref<engine::SceneObject> Target(Vector3 at) {
    auto target = engine::SceneObject::Create("Icon");
    target->transform().SetPosition(at);
    return target;
  }
};

TEST_F(ParticleTrigger, ParticlesReachingATriggerColliderAreRemoved) {
  auto icon = Target({1, 0, 0.5f});
  system().triggerEnabled = true;
  system().startSize = 0.2f;  // touches within 0.1
  system().SetTriggerCollider(0, icon->transform());
  system().Emit(2);
  auto live = Read();
  // The second particle stays at the emitter, 0.5 from the icon, to show that one particle's
  // contact does not remove the others.
  live[1].velocity = Vector3::zero();
  system().SetParticles(live, 2);
  Step(1);
  EXPECT_EQ(system().particleCount(), 2);  // 0.25 along, 0.25 short
  Step(1);
  ASSERT_EQ(system().particleCount(), 1);  // the moving one arrived
  EXPECT_EQ(Read()[0].position, Vector3(1, 0, 0));
}

TEST_F(ParticleTrigger, DisabledModuleOrSwitchedOffColliderKeepsParticles) {
  auto icon = Target({1, 0, 0});
  system().SetTriggerCollider(0, icon->transform());
  system().Emit(1);
  Step(1);
  EXPECT_EQ(system().particleCount(), 1);
  system().triggerEnabled = true;
  system().triggerInside = engine::ParticleTriggerAction::Ignore;
  // At speed 0 the second particle stays on the icon and in reach at each later step, so the
  // settings decide its fate. The four frames of this test are too few for age to remove either
  // particle.
  system().startSpeed = 0;
  system().Emit(1);
  Step(1);
  EXPECT_EQ(system().particleCount(), 2);
  system().triggerInside = engine::ParticleTriggerAction::Kill;
  // Switching off the icon's object takes it out of play without clearing the slot, so switching
  // it on again is enough to bring the trigger back.
  icon->SetActive(false);
  Step(1);
  EXPECT_EQ(system().particleCount(), 2);
  icon->SetActive(true);
  Step(1);
  EXPECT_EQ(system().particleCount(), 1);  // the still one sits on the icon
}

TEST_F(ParticleTrigger, ACollidersShapeDecidesWhatTouches) {
  auto wall = Target({1, 0, 1});
  wall->transform().SetLocalScale({4, 1, 1});
  auto box = wall->AddComponent<engine::BoxCollider>();
  box->size = {0.5f, 0.5f, 0.5f};  // world faces at z 0.75 and 1.25, x from 0 to 2
  system().triggerEnabled = true;
  system().startSize = 0.2f;
  // The reach is half the size times this scale: 0.1 * 3 = 0.3.
  system().triggerRadiusScale = 3;  // touches within 0.3
  // Slot 0 stays empty on purpose: a gap reads back as null and must not keep slot 1 from working.
  system().SetTriggerCollider(1, box);
  EXPECT_FALSE(system().GetTriggerCollider(0));
  EXPECT_EQ(system().GetTriggerCollider(1).get(), box.get());
  system().Emit(2);
  auto live = Read();
  // At x 3 it is 1 away from the box's side face at x 2, beyond the reach of 0.3, so it is the one
  // that survives.
  live[1].position = {3, 0, 0};  // passes beside the box
  system().SetParticles(live, 2);
  Step(1);
  EXPECT_EQ(system().particleCount(), 2);  // 0.5 short of the face
  Step(1);
  ASSERT_EQ(system().particleCount(), 1);  // 0.25 short: inside the scaled radius
  EXPECT_FLOAT_EQ(Read()[0].position.x, 3.0f);
}

}  // namespace
