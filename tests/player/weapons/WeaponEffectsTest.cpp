/*
 * Checks how WeaponEffects answers a hit: which impact object it turns on, which sound it picks,
 * where a mark lands and how tracers and explosions emit. The fixture builds an object pool and a
 * WeaponEffects by hand, and keeps its impacts, particle systems and clips in maps by surface so
 * that tests can compare by identity. Tests call the effect methods directly, then read public
 * fields, particles and child transforms. Marks need a real raycast hit, so those tests go through
 * Target and then HitOn. The last test loads the shipped template and checks its wiring instead.
 */
#include "player/weapons/WeaponEffects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/weapons/FadeOutDecals.h"
#include "support/GameTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

const std::vector<std::string> kSurfaces = {"Dirt",  "Metal", "Wood", "Water",
                                            "Glass", "Flesh", "Stone"};

class WeaponEffectsTest : public GameTest {
 protected:
  // Both objects are created dormant and woken after their fields are filled, the pool before the
  // effects that draw marks from it.
  void SetUp() override {
    GameTest::SetUp();
    Ref<SceneObject> poolObj = SceneObject::CreateDormant("Pool");
    Ref<OrbObjectPool> pool = poolObj->AddComponent<OrbObjectPool>();
    // The order matters: a mark ID is a position in this list, so 1 is the bullet mark and 2 the
    // melee mark.
    pool->poolTemplates = {"Pool/AudioObject", "Pool/BulletMark", "Pool/MeleeMark"};
    pool->poolSizes = {4, 4, 4};
    poolObj->Wake();

    Ref<SceneObject> root = SceneObject::CreateDormant("Weapons");
    effects = root->AddComponent<WeaponEffects>();
    for (const std::string& surface : kSurfaces) {
      Ref<SceneObject> impact = SceneObject::CreateDormant(surface + "Impact");
      impact->transform().SetParent(Ref<engine::Transform>(root->transform()), false);
      // Starts inactive, so that an active impact after a hit shows that ImpactEffects turned it
      // on.
      impact->SetActive(false);
      impacts[surface] = impact;
      Ref<SceneObject> sparks = SceneObject::CreateDormant("Sparks");
      sparks->transform().SetParent(Ref<engine::Transform>(impact->transform()), false);
      auto system = sparks->AddComponent<engine::ParticleSystem>();
      // Without this the system could emit by itself, and the particle counts below would no
      // longer measure the effect call alone.
      system->playOnAwake = false;
      system->emissionRate = 6.5f;  // rounds to 6, halves to even
      system->startSpeed = 4.0f;
      systems[surface] = system;
      // The 80 samples are zero and are not looked at; tests tell clips apart by name or by
      // pointer.
      clips[surface] =
          std::make_shared<engine::AudioClip>(surface, 1, 8000, std::vector<short>(80));
      clips[surface + "Melee"] =
          std::make_shared<engine::AudioClip>(surface + "Melee", 1, 8000, std::vector<short>(80));
    }
    effects->dirtImpact = impacts["Dirt"];
    effects->metalImpact = impacts["Metal"];
    effects->woodImpact = impacts["Wood"];
    effects->waterImpact = impacts["Water"];
    effects->glassImpact = impacts["Glass"];
    effects->fleshImpact = impacts["Flesh"];
    effects->stoneImpact = impacts["Stone"];
    effects->defaultImpactSounds = {clips["Dirt"]};
    effects->metalImpactSounds = {clips["Metal"]};
    effects->woodImpactSounds = {clips["Wood"]};
    effects->waterImpactSounds = {clips["Water"]};
    effects->glassImpactSounds = {clips["Glass"]};
    effects->fleshImpactSounds = {clips["Flesh"]};
    effects->stoneImpactSounds = {clips["Stone"]};
    // Glass and water get no melee list, which is why their rows in ImpactChosenByTag expect the
    // ranged clip for a melee hit too.
    effects->defaultImpactSoundsMelee = {clips["DirtMelee"]};
    effects->metalImpactSoundsMelee = {clips["MetalMelee"]};
    effects->woodImpactSoundsMelee = {clips["WoodMelee"]};
    effects->fleshImpactSoundsMelee = {clips["FleshMelee"]};
    effects->stoneImpactSoundsMelee = {clips["StoneMelee"]};
    // Each list holds one ID, so a random pick from it has a single outcome and markObjID can be
    // compared exactly.
    effects->dirtMarksID = effects->metalMarksID = effects->woodMarksID = {1};
    effects->glassMarksID = effects->stoneMarksID = {1};
    effects->dirtMarksMeleeID = effects->metalMarksMeleeID = effects->woodMarksMeleeID = {2};
    root->Wake();
    Step();
  }

  // Puts a tagged box five units ahead of the origin at height 1, right on the ray that HitOn
  // casts. Every target stands in that same place, so a test that raycasts in a loop has to
  // destroy the old one first.
  Ref<engine::Collider> Target(const std::string& tag, int layer = 0,
                               Vector3 scale = Vector3::one()) {
    Ref<SceneObject> obj = SceneObject::Create("Target");
    obj->tag = tag;
    obj->SetLayer(layer);
    obj->transform().SetPosition({0.0f, 1.0f, 5.0f});
    obj->transform().SetLocalScale(scale);
    auto box = obj->AddComponent<engine::BoxCollider>();
    // The box was placed in this same frame, so physics has to be told before a raycast can find
    // it there.
    engine::Physics::SyncTransforms();
    return box;
  }

  // Returns a value, so it has to use EXPECT: the ASSERT macros work only in functions returning
  // void. The collider check catches a ray stopped by something else, such as a target left over
  // from an earlier pass.
  engine::RaycastHit HitOn(const Ref<engine::Collider>& target) {
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::forward(), hit, 50.0f));
    EXPECT_EQ(hit.collider, target);
    return hit;
  }

  Ref<WeaponEffects> effects;
  // Keyed by surface name; clips also holds the melee sounds under the name plus "Melee".
  std::map<std::string, Ref<SceneObject>> impacts;
  std::map<std::string, Ref<engine::ParticleSystem>> systems;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

// Runs each tag through a ranged and a melee hit. The tag decides three things separately: the
// impact object, whether particles are turned along the normal, and the sound list. "Usable" shows
// they are independent, as it takes the metal impact but the default sounds and leaves the
// particles unturned, although a "Metal" hit turns them.
TEST_F(WeaponEffectsTest, ImpactChosenByTag) {
  struct Case {
    std::string tag;
    std::string impact;
    bool alongNormal;
    std::string ranged;
    std::string melee;
  };
  const std::vector<Case> cases = {{"Stone", "Stone", true, "Stone", "StoneMelee"},
                                   {"Flesh", "Flesh", false, "Flesh", "FleshMelee"},
                                   {"Dirt", "Dirt", true, "Dirt", "DirtMelee"},
                                   {"Wood", "Wood", true, "Wood", "WoodMelee"},
                                   {"Glass", "Glass", false, "Glass", "Glass"},
                                   {"Metal", "Metal", true, "Metal", "MetalMelee"},
                                   {"Water", "Water", false, "Water", "Water"},
                                   {"Usable", "Metal", false, "Dirt", "DirtMelee"}};
  const Vector3 normal{0.0f, 0.0f, -1.0f};
  for (const Case& c : cases) {
    Ref<engine::Collider> target = Target(c.tag);
    for (bool melee : {false, true}) {
      // No frame passes between hits, so particles from the ranged pass would still be alive in
      // the melee pass and the count would be 12 instead of 6. Metal's system is also used again
      // by the "Usable" row.
      systems[c.impact]->Clear();
      EXPECT_TRUE(effects->ImpactEffects(target, {1.0f, 2.0f, 3.0f}, false, melee, normal));
      EXPECT_EQ(effects->impactObj, impacts[c.impact]) << c.tag;
      EXPECT_TRUE(impacts[c.impact]->activeSelf());
      EXPECT_EQ(impacts[c.impact]->transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
      EXPECT_EQ(effects->rotateParticle, c.alongNormal) << c.tag;
      ASSERT_TRUE(effects->hitSound);
      EXPECT_EQ(effects->hitSound->name(), melee ? c.melee : c.ranged) << c.tag;

      std::vector<engine::Particle> particles(16);
      // The rate of 6.5 becomes 6 here, while rounding halves up would give 7. The buffer of 16
      // leaves room for a wrong count to show.
      ASSERT_EQ(systems[c.impact]->GetParticles(particles), 6) << c.tag;
      // Sent along the normal at 0.1..1 or 1.25..1.75 times the start speed; else untouched.
      const Vector3 v = particles[0].velocity;
      if (c.alongNormal) {
        EXPECT_NEAR(Vector3::Angle(v, normal), 0.0f, 0.1f) << c.tag;
        // With a start speed of 4 the lowest allowed speed is 0.1 * 4 = 0.4 and the highest 1.75 *
        // 4 = 7; the small margin absorbs float error.
        EXPECT_TRUE(v.magnitude() >= 0.4f - 1e-4f && v.magnitude() <= 7.0f + 1e-4f) << c.tag;
      } else {
        EXPECT_GT(Vector3::Angle(v, normal), 1.0f) << c.tag;
      }
    }
    engine::DestroyImmediate(Ref<SceneObject>(target->gameObject()));
  }
}

// The stone hit sets hitSound first; the glass hit then finds nothing to choose from and must
// leave that clip in place rather than clear it or index into an empty list.
TEST_F(WeaponEffectsTest, AnEmptySoundListKeepsTheLastSound) {
  effects->glassImpactSounds.clear();
  effects->ImpactEffects(Target("Stone"), Vector3::zero(), false, false, Vector3::up());
  effects->ImpactEffects(Target("Glass"), Vector3::zero(), false, false, Vector3::up());
  EXPECT_EQ(effects->hitSound, clips["Stone"]);
}

// Tag and layer can each refuse a mark: "Water" is refused on layer 0, while "Untagged" is refused
// on layers 13 and 9. A mark would hang under the target, so a child count of zero proves that
// none was placed.
TEST_F(WeaponEffectsTest, NoMarkOnFleshNpcsOrUsables) {
  struct Case {
    std::string tag;
    int layer;
  };
  for (const Case& c : std::vector<Case>{{"Usable", 0},
                                         {"Flesh", 13},
                                         {"Untagged", 13},
                                         {"Untagged", 9},
                                         {"NoHitMark", 0},
                                         {"PickUp", 0},
                                         {"Water", 0}}) {
    Ref<engine::Collider> target = Target(c.tag, c.layer);
    effects->BulletMarks(HitOn(target), false);
    EXPECT_EQ(target->transform().childCount(), 0) << c.tag << " on layer " << c.layer;
    // The next target takes the same place, and its raycast must not meet this box.
    engine::DestroyImmediate(Ref<SceneObject>(target->gameObject()));
    engine::Physics::SyncTransforms();
  }
}

TEST_F(WeaponEffectsTest, MarkSticksToTheTargetFacingTheNormalAtItsOwnSize) {
  for (bool melee : {false, true}) {
    // The uneven scale is the point of the test: a mark simply parented to this box would inherit
    // the 4 by 2 stretch of the face it sits on.
    Ref<engine::Collider> target = Target("Wood", 0, {4.0f, 2.0f, 1.0f});
    const engine::RaycastHit hit = HitOn(target);
    effects->BulletMarks(hit, melee);
    EXPECT_EQ(effects->markObjID, melee ? 2 : 1);
    ASSERT_EQ(target->transform().childCount(), 1);
    // The mark is not a direct child: a holder sits between it and the target, so its size has to
    // be read with lossyScale through both parents.
    Ref<engine::Transform> holder = target->transform().GetChild(0);
    Ref<engine::Transform> mark = holder->GetChild(0);
    // The mark floats 0.025 off the surface along the normal, and its up axis, not its forward
    // axis, points away from the wall.
    EXPECT_LT(Vector3::Distance(mark->position(), hit.point + hit.normal * 0.025f), 1e-3f);
    EXPECT_NEAR(Vector3::Angle(mark->up(), hit.normal), 0.0f, 0.1f);
    // The target's scale does not stretch the mark: only the random size change remains.
    const Vector3 size = mark->lossyScale();
    const float base = melee ? 0.12f : 0.08f;
    EXPECT_NEAR(size.y, melee ? 0.12f : 0.08f, 1e-3f);
    // Equal width and depth on a bullet mark rule out a stretch by the target. A melee mark is
    // three times as wide as deep, about 0.12 by 0.04, and gets no random change; a bullet mark's
    // width may differ from 0.08 by up to 0.25.
    EXPECT_NEAR(size.x, size.z * (melee ? 3.0f : 1.0f), 1e-3f);
    EXPECT_LE(std::abs(size.x - base), melee ? 1e-3f : 0.25f + 1e-3f);
    EXPECT_GT(mark->GetComponent<FadeOutDecals>()->startTime, 0.0f);
    engine::DestroyImmediate(Ref<SceneObject>(target->gameObject()));
    engine::Physics::SyncTransforms();
  }
}

// The last argument of BulletTracers picks the system. The emitter must move to the origin plus
// the direction times the distance: for a diagonal shot at distance 2 that is about (1.41, 1,
// 1.41).
TEST_F(WeaponEffectsTest, TracerUsesThePlayersOrTheNpcsSystem) {
  for (bool isPlayer : {true, false}) {
    Ref<SceneObject> obj = SceneObject::Create(isPlayer ? "PlayerTracer" : "NpcTracer");
    auto system = obj->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    // A rate of 1 makes one shot give exactly one particle, whose velocity is the direction at the
    // full start speed, about (141, 0, 141).
    system->emissionRate = 1.0f;
    system->startSpeed = 200.0f;
    (isPlayer ? effects->playerTracerParticles : effects->npcTracerParticles) = system;

    const Vector3 dir = Vector3{1.0f, 0.0f, 1.0f}.normalized();
    effects->BulletTracers(dir, {0.0f, 1.0f, 0.0f}, 2.0f, 0.5f, isPlayer);
    EXPECT_EQ(effects->tracerParticles, system);
    EXPECT_LT(
        Vector3::Distance(obj->transform().position(), Vector3{0.0f, 1.0f, 0.0f} + dir * 2.0f),
        1e-4f);
    std::vector<engine::Particle> particles(4);
    ASSERT_EQ(system->GetParticles(particles), 1);
    EXPECT_LT(Vector3::Distance(particles[0].velocity, dir * 200.0f), 1e-2f);
  }
}

// The particle system sits on a child of an inactive object, so the effect has to activate the
// parent, move it and also reach the systems below it. All 20 particles must exist right after the
// call, with no frame in between.
TEST_F(WeaponEffectsTest, ExplosionRestartsAtThePoint) {
  Ref<SceneObject> blast = SceneObject::Create("Explosion");
  Ref<SceneObject> fire = SceneObject::Create("Fire");
  fire->transform().SetParent(Ref<engine::Transform>(blast->transform()), false);
  auto system = fire->AddComponent<engine::ParticleSystem>();
  system->playOnAwake = false;
  system->emissionRate = 20.0f;
  blast->SetActive(false);
  effects->explosion = blast;

  effects->ExplosionEffect({5.0f, 0.0f, 5.0f});
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_EQ(blast->transform().position(), (Vector3{5.0f, 0.0f, 5.0f}));
  EXPECT_EQ(system->particleCount(), 20);
}

// Guards the content rather than the code: the other tests assign these fields by hand and would
// still pass if the template lost a reference.
TEST_F(WeaponEffectsTest, TheShippedEffectObjectIsWired) {
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("FX/WeaponEffects");
  ASSERT_TRUE(tmpl);
  Ref<WeaponEffects> shipped = engine::Instantiate(tmpl)->GetComponent<WeaponEffects>();
  ASSERT_TRUE(shipped);
  for (const auto& impact :
       {shipped->dirtImpact, shipped->metalImpact, shipped->woodImpact, shipped->waterImpact,
        shipped->glassImpact, shipped->fleshImpact, shipped->stoneImpact, shipped->explosion}) {
    ASSERT_TRUE(impact);
    // Impacts and the explosion have to ship switched off, since the effect calls are what
    // activate them, and each needs children to show.
    EXPECT_FALSE(impact->activeSelf());
    EXPECT_GT(impact->transform().childCount(), 0);
  }
  EXPECT_TRUE(shipped->playerTracerParticles && shipped->npcTracerParticles);
  EXPECT_FALSE(shipped->defaultImpactSounds.empty());
  EXPECT_EQ(shipped->dirtMarksID, std::vector<int>{1});
  EXPECT_TRUE(engine::ResourceFolder::Load<engine::ObjectTemplate>("Parachute"));
}

}  // namespace
