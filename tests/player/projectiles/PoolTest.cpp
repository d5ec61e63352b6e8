/*
 * Checks the reuse of pooled objects and the sounds, bullet marks and footsteps of the player.
 * MakePool builds a registry with a single pool, and the tests then spawn, recycle or let time
 * pass and look at which copy comes back and whether it is shown. The footstep tests put a spawned
 * player on tagged floors or set the step state directly, then read which clip was chosen. Clips
 * are silent and told apart by name or length.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TerrainData.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/Footsteps.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/projectiles/PlayAudioAtPos.h"
#include "player/weapons/FadeOutDecals.h"

namespace {

class Pools : public PlayerFixture {
 protected:
  // A registry of its own with one pool of `size` sound objects at index 0.
  engine::Ref<OrbObjectPool> MakePool(int size, const std::string& path = "Pool/AudioObject") {
    // Stays dormant until its lists are filled; waking it and stepping a frame then lets the pool
    // build its copies from them.
    auto obj = engine::SceneObject::CreateDormant("TestPool");
    auto pool = obj->AddComponent<OrbObjectPool>();
    pool->poolTemplates = {path};
    pool->poolSizes = {size};
    obj->Wake();
    Step();
    return pool;
  }
  // Silence whose length comes from the sample count: at 8000 samples a second, 1.0 s needs 8000
  // samples.
  static std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    return std::make_shared<engine::AudioClip>(
        "Tone", 1, 8000, std::vector<std::int16_t>(static_cast<std::size_t>(8000 * seconds), 0));
  }
};

std::shared_ptr<engine::AudioClip> Named(const std::string& name) {
  return std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<std::int16_t>(800, 0));
}

}  // namespace

// With three copies the fourth spawn wraps round to the first one, although it is still in use,
// and moves it to x = 3. The ring then points at the second copy, which is why the later spawn
// returns got[1].
TEST_F(Pools, HandOutInRingOrderAndTakeOverTheOldest) {
  auto pool = MakePool(3);
  std::vector<engine::Ref<engine::SceneObject>> got;
  for (int i = 0; i < 4; ++i)
    got.push_back(pool->SpawnPooledObj(0, {float(i), 0, 0}, engine::Quaternion::identity()));
  EXPECT_TRUE(got[3] == got[0]);
  EXPECT_FALSE(got[1] == got[0]);
  EXPECT_FLOAT_EQ(got[3]->transform().position().x, 3.0f);
  EXPECT_TRUE(got[3]->activeSelf());

  pool->RecyclePooledObj(0, got[1]);  // giving back does not move the ring
  EXPECT_FALSE(got[1]->activeSelf());
  EXPECT_TRUE(got[1]->transform().parent() == engine::Ref<engine::Transform>(pool->transform()));
  EXPECT_TRUE(pool->SpawnPooledObj(0, {}, engine::Quaternion::identity()) == got[1]);

  // An object that does not belong to the pool is left alone when handed back, so it stays active.
  auto stranger = engine::SceneObject::Create("Stranger");
  pool->RecyclePooledObj(0, stranger);
  EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(Pools, DestroyedCopyOrEmptyPoolYieldsNothing) {
  auto pool = MakePool(2);
  engine::DestroyImmediate(pool->objRegistry[0].pooledObjs[0]);
  EXPECT_FALSE(pool->SpawnPooledObj(0, {}, engine::Quaternion::identity()));
  // A failed spawn does not advance the ring, so it still points at the destroyed copy even though
  // the second one is alive.
  EXPECT_EQ(pool->objRegistry[0].nextActive, 0);
  // The registry has one pool, so index 7 is out of range and must give an empty reference instead
  // of failing.
  EXPECT_FALSE(pool->SpawnPooledObj(7, {}, engine::Quaternion::identity()));
  auto empty = MakePool(0);
  EXPECT_FALSE(empty->SpawnPooledObj(0, {}, engine::Quaternion::identity()));
}

TEST_F(Pools, OneShotSoundHidesAfterItsClipLengthInGameTime) {
  // The result is not kept because PlayClipAt is not given a pool and has to find the registered
  // one itself.
  MakePool(4);
  EXPECT_FALSE(PlayAudioAtPos::PlayClipAt(nullptr, {}, 1, 1, 1, 1, 50));
  // At pitch 2 a one-second clip is heard for half a second, but the object is hidden by the
  // unpitched clip length.
  auto source = PlayAudioAtPos::PlayClipAt(Clip(1.0f), {1, 2, 3}, 0.2f, 1, 2, 1, 50);
  ASSERT_TRUE(source);
  EXPECT_FLOAT_EQ(source->pitch, 2.0f);
  EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(source->maxDistance, 50.0f);
  EXPECT_EQ(source->transform().position(), engine::Vector3(1, 2, 3));
  auto& object = source->gameObject();
  StepSeconds(0.9f);  // still shown although the pitched sound has ended
  EXPECT_TRUE(object.activeSelf());
  engine::Time::SetTimeScale(0);
  StepSeconds(0.4f);
  EXPECT_TRUE(object.activeSelf());  // game time stands still
  engine::Time::SetTimeScale(1);
  // Game time adds up to 0.9 + 0.2 = 1.1 s, past the clip's one second; the 0.4 s spent at time
  // scale 0 does not count.
  StepSeconds(0.2f);
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(Pools, BulletMarkFadesAfterTenSecondsAndReturnsAfterTwenty) {
  auto pool = MakePool(1, "Pool/BulletMark");
  auto mark = pool->SpawnPooledObj(0, {0, 1, 5}, engine::Quaternion::identity());
  auto holder = engine::SceneObject::Create("Wall");
  // Hung on a wall as a real mark would be, so the final check proves that the mark goes back
  // under its pool when its time is up.
  mark->transform().SetParent(engine::Ref<engine::Transform>(holder->transform()), true);
  auto decal = mark->GetComponentInChildren<FadeOutDecals>();
  ASSERT_TRUE(decal);
  decal->InitializeDecal();
  const auto alpha = [&] { return decal->GetComponent<engine::Renderer>()->material().color().a; };
  StepSeconds(9.9f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  StepSeconds(1.2f);  // 11.1 s
  // Still opaque at 9.9 s and nearly invisible at 11.1 s, so the fade itself takes about a second;
  // the invisible mark then stays active until 20 s.
  EXPECT_LT(alpha(), 0.05f);
  EXPECT_TRUE(mark->activeSelf());
  StepSeconds(9.0f);  // 20.1 s
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_TRUE(mark->transform().parent() == engine::Ref<engine::Transform>(pool->transform()));
}

TEST_F(Pools, FootstepsFollowTheSurfaceUnderThePlayer) {
  AddBox({10, -0.4f, 0}, {6, 1, 6}, "Wood");
  AddBox({-10, -0.4f, 0}, {6, 1, 6}, "Water");
  SpawnPlayer();
  Footsteps& steps = *player().GetComponentInChildren<Footsteps>();
  steps.woodSteps = {Named("wood")};
  steps.defaultSteps = {Named("default")};
  steps.metalSteps = {};
  // Moves the player onto a floor, stands still for 40 steps of 0.02 s so that the landing pause
  // of FootstepSfx is over, then sends a slight movement, without which no step would sound.
  // Returns the name of the chosen clip, or an empty string if there is none.
  const auto stepOn = [&](float x) {
    player().transform().SetPosition({x, 1.15f, 0});
    Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0, 0));
    Step(40);
    Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0.01f, 0));
    steps.FootstepSfx();
    Step();
    return steps.footStepClip ? steps.footStepClip->name() : std::string();
  };
  EXPECT_EQ(stepOn(10), "wood");
  EXPECT_EQ(steps.materialType, "Wood");
  EXPECT_EQ(stepOn(-10), "default");  // a "Water" floor is not water to wade in
  EXPECT_EQ(stepOn(0), "default");
  steps.metalSteps = {};
  steps.materialType = "Metal";
  steps.footStepClip = Named("previous");
  steps.FootstepSfx();  // an empty list repeats the previous clip
  EXPECT_EQ(steps.footStepClip->name(), "previous");
}

// Lifts one obstacle at a time: first no movement, then a landing 0.29 s ago, then hit points of
// 1. The clip stays empty until the player moves, landed 0.31 s ago and has 2 hit points, which
// places the pause at about 0.3 s.
TEST_F(Pools, FootstepNeedsMovementLifeAndTheLandingPause) {
  SpawnPlayer();
  Step(40);
  Footsteps& steps = *player().GetComponentInChildren<Footsteps>();
  steps.defaultSteps = {Named("default")};
  steps.footStepClip = nullptr;
  steps.FootstepSfx();  // standing still
  EXPECT_FALSE(steps.footStepClip);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0.01f, 0));
  walker().landStartTime = engine::Time::time() - 0.29f;
  steps.FootstepSfx();
  EXPECT_FALSE(steps.footStepClip);
  walker().landStartTime = engine::Time::time() - 0.31f;
  player().SetHitPoints(1);
  steps.FootstepSfx();
  EXPECT_FALSE(steps.footStepClip);
  player().SetHitPoints(2);
  steps.FootstepSfx();
  EXPECT_TRUE(steps.footStepClip);
}

// The walk clips call the step by name on the rig's animator: the steps must live on that object
// and ship with a sound for every surface.
TEST_F(Pools, TheRigsWalkEventPlaysTheShippedStep) {
  SpawnPlayer();
  Step(40);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0.01f, 0));
  walker().landStartTime = engine::Time::time() - 1.0f;
  engine::Ref<engine::Animator> rig;
  // Inactive children are searched too, and the animator is picked by having Footsteps on its own
  // object, since that is where the event is delivered.
  for (const auto& animator : player().GetComponentsInChildren<engine::Animator>(true))
    if (animator->gameObject().GetComponent<Footsteps>()) rig = animator;
  ASSERT_TRUE(rig) << "no animator on the steps' object";
  Footsteps& steps = *rig->gameObject().GetComponent<Footsteps>();
  for (const char* surface : {"Wood", "Grass", "Stone", "Metal", "Untagged"}) {
    steps.materialType = surface;
    // Cleared for each surface so that a clip found afterwards must come from this event and not
    // from the surface before.
    steps.footStepClip = nullptr;
    EXPECT_EQ(engine::AnimationEvents::Send(rig->gameObject(), "FootstepSfx", ""), 1) << surface;
    ASSERT_TRUE(steps.footStepClip) << surface;
    EXPECT_EQ(steps.footStepClip->name(), "Footstep") << surface;
    EXPECT_TRUE(steps.aSource->clip == steps.footStepClip);
  }
}

TEST_F(Pools, TerrainTextureIsTheHeaviestLowestIndexFirst) {
  auto obj = engine::SceneObject::Create("Steps");
  auto steps = obj->AddComponent<Footsteps>();
  // A single cell with three textures, so one set of weights decides the answer wherever the
  // position lies.
  steps->terrainData = std::make_shared<engine::TerrainData>(1, 1, 3);
  steps->terrainData->size = {10, 1, 10};
  // A tie goes to the lower index, as 0.4 against 0.4 gives 0, and a cell with no weight at all
  // also gives 0.
  struct Case {
    std::vector<float> weights;
    int index;
  };
  for (const Case& c : {Case{{0.4f, 0.4f, 0.2f}, 0}, Case{{0, 0, 0}, 0},
                        Case{{0.1f, 0.2f, 0.7f}, 2}, Case{{0.2f, 0.5f, 0.3f}, 1}}) {
    steps->terrainData->SetAlphamaps(0, 0, 1, 1, c.weights);
    EXPECT_EQ(steps->GetTerrainTextureIndex({5, 0, 5}), c.index);
  }
  // The cell still holds the weights of the last case, 0.2, 0.5 and 0.3, hence index 1.
  EXPECT_EQ(steps->GetTerrainTextureIndex({50, 0, -50}), 1);  // past the edge reads the edge cell
}
