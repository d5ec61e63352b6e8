/*
 * Shoots pooled arrows at NPCs, props and scenery and checks their flight, their damage, how they
 * stick and how they come loose. A test places its targets, calls Launch and then Land or Step. A
 * landed arrow turns kinematic and, where the target has a rigid body, hangs on a carrier object
 * below it. It drops when the target's collider is switched off or the target explodes or is
 * destroyed, and it returns to the pool after thirty seconds.
 */
#include "player/projectiles/ArrowObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/projectiles/ExplosiveObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/scenery/AppleFall.h"
#include "player/scenery/BreakableObject.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Index of the arrows in the pool's tables. Launch also writes it into the arrow, which needs it
// to find its way back.
constexpr int kArrowPool = 6;

// Searches depth first and returns the first match, or an empty handle if there is none. The
// root's own name is not compared.
Ref<Transform> FindDeep(Transform& root, const std::string& name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Ref<Transform> child = root.GetChild(i);
    if (child->gameObject().name == name) return child;
    if (auto found = FindDeep(*child, name)) return found;
  }
  return {};
}

// The weapon rig with the shipped arrow pool at its index and a gun in hand.
class Arrows : public WeaponRig {
 protected:
  void SetUp() override {
    WeaponRig::SetUp();
    // Stays dormant until the tables are filled, so that the pool does not wake up with empty
    // ones.
    Ref<SceneObject> poolObj = SceneObject::CreateDormant("Pool");
    pool = poolObj->AddComponent<OrbObjectPool>();
    // Seven entries make index 6 valid. The six before it stay without a template and with size 0.
    pool->poolTemplates.assign(kArrowPool + 1, "");
    pool->poolSizes.assign(kArrowPool + 1, 0);
    pool->poolTemplates[kArrowPool] = "Pool/Arrow";
    // Three copies: the reuse test counts on getting the same arrow back within three launches.
    pool->poolSizes[kArrowPool] = 3;
    poolObj->Wake();
    MakeGun([](WeaponBehavior& w) {
      w.WeaponName = "BOW";
      w.damage = 99.0f;
    });
  }

  // Takes an arrow from the pool and sends it off as the weapon does, at full draw.
  Ref<ArrowObject> Launch(Vector3 from, Vector3 direction, float speed = 40.0f,
                          float visibleDelay = 0.0f) {
    Ref<SceneObject> obj = pool->SpawnPooledObj(
        kArrowPool, from, engine::Quaternion::LookRotation(direction, Vector3::up()));
    EXPECT_TRUE(obj);
    Ref<ArrowObject> arrow = obj->GetComponent<ArrowObject>();
    // Comes before the assignments below, so that setting up the arrow cannot overwrite them.
    arrow->InitializeProjectile();
    // With damageAdd at 20 this is 10, which makes 60 together with the arrow's own 50.
    arrow->damageAddAmt = arrow->damageAdd * 0.5f;
    arrow->velFactor = 1.0f;
    arrow->objectPoolIndex = kArrowPool;
    arrow->visibleDelay = visibleDelay;
    // The direction is normalized, so callers may pass any length except zero. A speed of 0 leaves
    // the arrow hanging where it was spawned.
    arrow->myRigidbody->SetVelocity(direction.normalized() * speed);
    return arrow;
  }

  // Steps until the arrow has struck something, at most two seconds.
  void Land(const Ref<ArrowObject>& arrow) {
    for (int i = 0; i < 120 && !arrow->hit; ++i) Step();
    // A failed assertion here leaves Land but not the test that called it.
    ASSERT_TRUE(arrow->hit);
  }

  // Makes a box with sides of 1, so its front face is half a unit before the given position. The
  // default layer 31 is scenery that takes no damage from arrows.
  Ref<SceneObject> Block(const std::string& name, Vector3 at, int layer = 31) {
    Ref<SceneObject> obj = SceneObject::Create(name);
    obj->SetLayer(layer);
    obj->transform().SetPosition(at);
    obj->AddComponent<engine::BoxCollider>();
    // The box has just been moved, and ray casts would not find it at its new place until the
    // physics poses are updated.
    engine::Physics::SyncTransforms();
    return obj;
  }

  Ref<Transform> PoolRoot() const { return Ref<Transform>(pool->transform()); }

  Ref<OrbObjectPool> pool;
};

TEST_F(Arrows, FliesAlongItsVelocityAndShowsAfterItsDelay) {
  // Starts 40 up, so that a second of falling, about 5 units, brings it near nothing it could hit.
  Ref<ArrowObject> arrow = Launch({0.0f, 40.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, 0.2f);
  EXPECT_TRUE(arrow->myBoxCol->isTrigger);
  EXPECT_FALSE(arrow->myRigidbody->isKinematic);
  EXPECT_EQ(arrow->transform().parent(), PoolRoot());
  Step(6);  // 0.1 s
  EXPECT_FALSE(arrow->myMeshRenderer->enabled());
  Step(9);  // 0.25 s
  EXPECT_TRUE(arrow->myMeshRenderer->enabled());
  Step(45);  // a second of flight: gravity has bent the path downwards
  const Vector3 velocity = arrow->myRigidbody->velocity();
  ASSERT_LT(velocity.y, -5.0f);
  // Both vectors have length 1, so 0.999 allows about 2.6 degrees between them. By now the path
  // has dipped by some 26 degrees, and an arrow that kept its launch direction would fail.
  EXPECT_GT(Vector3::Dot(arrow->transform().forward(), velocity.normalized()), 0.999f);
  EXPECT_FALSE(arrow->hit);
}

TEST_F(Arrows, AnNpcTakesTheDamageOfTheWeaponInHandWhenTheArrowLands) {
  struct Case {
    const char* bone;
    int hpLeft;
    bool carried;
  };
  // The gun in hand does 30 when the arrow lands; a head shot counts double. Only the spine
  // has a body of its own, so only there the arrow rides along.
  const std::vector<Case> cases = {{"Bip001 Head", 150 - 60, false},
                                   {"Bip001 Spine", 150 - 30, true}};
  float x = 0.0f;
  for (const Case& c : cases) {
    // Moves each case 20 to the side, out of reach of the NPC from the one before.
    x += 20.0f;
    Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {x, 0.0f, 8.0f});
    Step();
    Ref<Transform> bone = FindDeep(npc->transform(), c.bone);
    ASSERT_TRUE(bone) << c.bone;
    const Vector3 aim = bone->position();
    // Were the damage fixed at launch, a head shot would cost 198 and kill the NPC. Read at
    // landing it costs 2 x 30 and leaves 90 of 150.
    gun->damage = 99.0f;
    Ref<ArrowObject> arrow = Launch(aim - Vector3(0.0f, 0.0f, 4.0f), {0.0f, 0.0f, 1.0f});
    gun->damage = 30.0f;  // the player switched weapons while the arrow flew
    Land(arrow);
    EXPECT_EQ(npc->Hp(), c.hpLeft) << c.bone;
    EXPECT_EQ(&arrow->hitCol->transform(), bone.get()) << c.bone;
    EXPECT_TRUE(arrow->myRigidbody->isKinematic);
    // Landing doubles the box across the shaft and keeps its length.
    EXPECT_FLOAT_EQ(arrow->myBoxCol->size.x, 2.0f * arrow->initialColSize.x);
    EXPECT_FLOAT_EQ(arrow->myBoxCol->size.z, arrow->initialColSize.z);
    // On an NPC the arrow is drawn in to 0.15 from the middle of the struck collider, while on the
    // cart below it stays at the surface.
    const Vector3 centre = arrow->hitCol->bounds().center;
    EXPECT_NEAR(Vector3::Distance(arrow->transform().position(), centre), 0.15f, 1e-3f) << c.bone;
    EXPECT_EQ(static_cast<bool>(arrow->emptyObject), c.carried) << c.bone;
    if (c.carried) {
      // The arrow hangs on the carrier and the carrier on the bone, so the arrow follows the bone
      // without being its direct child.
      EXPECT_EQ(arrow->transform().parent(), Ref<Transform>(arrow->emptyObject->transform()));
      EXPECT_EQ(arrow->emptyObject->transform().parent(), bone);
    }
  }
}

TEST_F(Arrows, RidesAMovingBodyAndDropsWhenItsColliderIsSwitchedOff) {
  Ref<SceneObject> cart = Block("Cart", {0.0f, 3.0f, 10.0f});
  Ref<engine::Rigidbody> body = cart->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  Ref<ArrowObject> arrow = Launch({0.0f, 3.0f, 5.0f}, {0.0f, 0.0f, 1.0f});
  Land(arrow);
  // The cart's front face is at 10 - 0.5 = 9.5.
  EXPECT_NEAR(arrow->transform().position().z, 9.5f, 0.05f);
  Step(2);
  // The hit acts as one impulse, so the speed gained is the force divided by the mass.
  EXPECT_NEAR(body->velocity().z, arrow->force / body->mass, 0.1f) << "pushed along the flight";

  // Replaces the push with a sideways speed. 30 frames at 5 units a second carry the cart 2.5,
  // hence the check for more than 2.
  body->SetVelocity({5.0f, 0.0f, 0.0f});
  const Vector3 offset = arrow->transform().position() - cart->transform().position();
  Step(30);
  EXPECT_GT(cart->transform().position().x, 2.0f);
  EXPECT_NEAR(
      Vector3::Distance(arrow->transform().position() - cart->transform().position(), offset), 0.0f,
      0.02f);

  // The arrow looks at the collider it struck on each frame. Once that is off it falls: its body
  // moves freely again and its box turns solid.
  cart->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Step();
  EXPECT_TRUE(arrow->falling);
  EXPECT_FALSE(arrow->myRigidbody->isKinematic);
  EXPECT_FALSE(arrow->myBoxCol->isTrigger);
  const float height = arrow->transform().position().y;
  Step(30);
  EXPECT_LT(arrow->transform().position().y, height - 0.5f);
}

TEST_F(Arrows, SceneryTakesTheArrowsDamageByLayer) {
  struct Case {
    int layer;
    bool explosive;
    float hpLeft;
    bool marked;
  };
  // 50 of the arrow plus 20 x half draw; layer 31 is plain scenery.
  const std::vector<Case> cases = {
      {0, false, 100.0f - 60.0f, true},
      {1, false, 100.0f - 60.0f, true},
      {31, false, 100.0f, false},
      {0, true, 0.0f, true},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    x += 20.0f;
    Ref<SceneObject> target = Block("Target", {x, 2.0f, 10.0f}, c.layer);
    Ref<BreakableObject> crate;
    Ref<ExplosiveObject> barrel;
    if (c.explosive) {
      barrel = target->AddComponent<ExplosiveObject>();
    } else {
      crate = target->AddComponent<BreakableObject>();
      crate->hitPoints = 100.0f;
    }
    // A negative time means not marked, so a positive one below can come only from this shot and
    // not from the case before.
    player->hitTime = -10.0f;
    Land(Launch({x, 2.0f, 5.0f}, {0.0f, 0.0f, 1.0f}));
    if (crate) {
      EXPECT_FLOAT_EQ(crate->hitPoints, c.hpLeft) << "layer " << c.layer;
    } else {
      EXPECT_TRUE(barrel->detonated);
    }
    EXPECT_EQ(player->hitTime > 0.0f, c.marked) << "layer " << c.layer;
  }
}

// On the scenery layer an arrow damages the first of falling, breakable, explosive and mine.
TEST_F(Arrows, AFallingPropThatIsAlsoBreakableOnlyFalls) {
  Ref<SceneObject> lamp = Block("Lamp", {0.0f, 2.0f, 10.0f}, 0);
  Ref<engine::Rigidbody> body = lamp->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->isKinematic = true;
  lamp->AddComponent<AppleFall>();
  Ref<BreakableObject> crate = lamp->AddComponent<BreakableObject>();
  crate->hitPoints = 100.0f;
  Land(Launch({0.0f, 2.0f, 5.0f}, {0.0f, 0.0f, 1.0f}));
  // Gravity switched on is the sign that the prop fell. Handled as a crate it would have been left
  // with 100 - 60 = 40 hit points.
  EXPECT_TRUE(body->useGravity);
  EXPECT_FLOAT_EQ(crate->hitPoints, 100.0f);
}

TEST_F(Arrows, AnExplodedPropLetsGoOfItsArrows) {
  Ref<SceneObject> barrel = Block("Barrel", {0.0f, 2.0f, 10.0f}, 0);
  // The kinematic body holds the barrel still and gives the arrow something to ride on.
  barrel->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Ref<ExplosiveObject> explosive = barrel->AddComponent<ExplosiveObject>();
  explosive->blastMask = 0;  // nothing else in reach matters here
  Ref<ArrowObject> arrow = Launch({0.0f, 2.0f, 5.0f}, {0.0f, 0.0f, 1.0f});
  Land(arrow);
  ASSERT_TRUE(explosive->detonated);
  ASSERT_TRUE(arrow->transform().IsChildOf(barrel->transform()));
  // Detonation does not hide the barrel at once, so this waits up to a second for it to switch
  // off.
  for (int i = 0; i < 60 && barrel->activeSelf(); ++i) Step();
  ASSERT_FALSE(barrel->activeSelf());
  // An arrow still below the barrel would have gone inactive with it, so it has to be let go
  // first.
  EXPECT_TRUE(arrow->gameObject().activeInHierarchy());
  EXPECT_FALSE(arrow->transform().parent());
  EXPECT_TRUE(arrow->falling);
  EXPECT_FALSE(arrow->myBoxCol->isTrigger);
}

TEST_F(Arrows, GoesBackToItsPoolAfterThirtySecondsAndFliesAgainAsNew) {
  Ref<SceneObject> cart = Block("Cart", {0.0f, 3.0f, 10.0f});
  cart->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Ref<ArrowObject> arrow = Launch({0.0f, 3.0f, 5.0f}, {0.0f, 0.0f, 1.0f});
  Land(arrow);
  // Keeps a handle of its own, which turns empty once the carrier is destroyed and so shows that
  // it is not left behind.
  Ref<SceneObject> carrier = arrow->emptyObject;
  ASSERT_TRUE(carrier);
  // 29.8 s and then 30.2 s after landing bracket the moment of return.
  StepSeconds(29.8f);
  EXPECT_TRUE(arrow->gameObject().activeSelf());
  StepSeconds(0.4f);
  EXPECT_FALSE(arrow->gameObject().activeSelf());
  EXPECT_EQ(arrow->transform().parent(), PoolRoot());
  EXPECT_FALSE(carrier);

  // The pool hands out its three copies in turn, so the same arrow comes up within three launches.
  Ref<ArrowObject> again;
  for (int i = 0; i < 3 && again != arrow; ++i)
    again = Launch({30.0f, 40.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  ASSERT_EQ(again, arrow) << "the ring hands the same copy out again";
  EXPECT_FALSE(arrow->hit);
  EXPECT_TRUE(arrow->myBoxCol->isTrigger);
  // Undoes the doubled width from the last landing; without this the box would grow with each
  // reuse.
  EXPECT_EQ(arrow->myBoxCol->size, arrow->initialColSize);
  EXPECT_EQ(arrow->transform().localScale(), arrow->scale);
  EXPECT_FALSE(arrow->myMeshRenderer->enabled());
}

TEST_F(Arrows, PassesThroughThePlayersCapsuleAndOtherArrows) {
  Ref<engine::CapsuleCollider> capsule =
      player->gameObject().AddComponent<engine::CapsuleCollider>();
  player->FPSWalkerComponent = walker;
  walker->capsule = capsule;
  // The capsule at z 2 and the dropped arrow at z 6 both lie between the start at z 0 and the wall
  // at z 10. Reaching the wall means that both were passed.
  player->transform().SetPosition({0.0f, 1.0f, 2.0f});
  engine::Physics::SyncTransforms();

  // A dropped arrow lying across the path, solid.
  Ref<ArrowObject> lying = Launch({-0.35f, 1.0f, 6.0f}, {-1.0f, 0.0f, 0.0f}, 0.0f);
  lying->Fall();
  // Without gravity the dropped arrow stays at the height of the flight path.
  lying->myRigidbody->useGravity = false;
  Ref<SceneObject> wall = Block("Wall", {0.0f, 1.0f, 10.0f});

  Ref<ArrowObject> arrow = Launch({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  arrow->rayMask = ~0;  // even when the mask takes in every layer
  Land(arrow);
  EXPECT_EQ(arrow->hitCol, Ref<engine::Collider>(wall->GetComponent<engine::BoxCollider>()));
}

TEST_F(Arrows, ATargetRemovedFromTheMatchLeavesTheArrowInThePool) {
  Ref<SceneObject> cart = Block("Cart", {0.0f, 3.0f, 10.0f});
  cart->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Ref<ArrowObject> arrow = Launch({0.0f, 3.0f, 5.0f}, {0.0f, 0.0f, 1.0f});
  Land(arrow);
  // The cart goes away during the next step. By then the arrow must have moved back under the
  // pool, since destroying an object takes its children with it.
  engine::Destroy(cart);
  Step();
  ASSERT_FALSE(cart);
  ASSERT_TRUE(arrow) << "a stuck arrow outlives its target";
  EXPECT_EQ(arrow->transform().parent(), PoolRoot());
  EXPECT_TRUE(arrow->falling);
  // A dropped arrow still returns to the pool when its time is up.
  StepSeconds(30.5f);
  EXPECT_FALSE(arrow->gameObject().activeSelf());
}

}  // namespace
