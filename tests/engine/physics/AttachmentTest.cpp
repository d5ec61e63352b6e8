/*
 * Compares how the Bullet world files colliders with what a plain walk of the scene tree says,
 * after reparenting, adding, switching and destroying bodies and colliders. NearestBody and
 * ShapesItsBody work out the expected answer from the tree alone, FilingOf reads the actual one
 * from Bullet, and ExpectAsTheTreeSays sets the two side by side. It also remembers each result,
 * so the next call can tell which colliders were refiled. No test steps the simulation, so changes
 * must show without one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Lifetime.h"

using engine::Collider;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The nearest enabled body on the collider's object or above it, found by walking the tree.
Rigidbody* NearestBody(const Collider& collider) {
  // Starts at the collider's own object, so a body there wins over one further up. The walk ends
  // at the root, whose parent is null.
  for (const Transform* at = &collider.transform(); at; at = at->parent().get()) {
    for (const auto& component : at->gameObject().components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      // A disabled body does not stop the walk; the collider then belongs to the next enabled one
      // above.
      if (body && body->enabled()) return body;
    }
  }
  return nullptr;
}

// Whether the collider is the first enabled one on an object whose body it then shapes.
bool ShapesItsBody(const Collider& collider) {
  const Rigidbody* body = NearestBody(collider);
  // A body found higher up only carries the collider and does not take it as its shape.
  if (!body || &body->gameObject() != &collider.gameObject()) return false;
  for (const auto& component : collider.gameObject().components()) {
    auto* first = dynamic_cast<Collider*>(component.get());
    // The first enabled collider in component order settles it, so a later one gets false even
    // though it is enabled too.
    if (first && first->enabled()) return first == &collider;
  }
  return false;
}

// How the Bullet world holds a collider: the object(s) that carry it and the tree entry of the
// last, whose number changes whenever the object leaves the tree and comes back.
struct Filing {
  // The defaults describe a collider that is absent from the world; they also stand in for a
  // destroyed one.
  Rigidbody* attached = nullptr;
  int copies = 0;
  bool bodyShape = false;
  bool kinematic = false;
  const btCollisionObject* object = nullptr;
  int entry = -1;
};

Filing FilingOf(const Collider& collider) {
  Filing filing;
  filing.attached = collider.attachedRigidbody().get();
  const btCollisionObjectArray& objects =
      engine::PhysicsWorld::Get().collisionWorld().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    // Goes through the whole array without stopping at a match, so a collider filed twice shows up
    // as two copies.
    if (engine::PhysicsWorld::ColliderOf(objects[i]) != &collider) continue;
    ++filing.copies;
    // The upcast gives null for a plain collision object, which tells a body's own shape from a
    // collider that is merely carried or static.
    filing.bodyShape = btRigidBody::upcast(objects[i]) != nullptr;
    filing.kinematic = objects[i]->isKinematicObject();
    filing.object = objects[i];
    filing.entry = objects[i]->getBroadphaseHandle()->m_uniqueId;
  }
  return filing;
}

}  // namespace

// Every enabled collider must end up where a walk of the whole tree puts it (in the world once,
// attached to the nearest body, shaping its own object's body when it is the first collider
// there, else kinematic when carried and static when not), and a collider whose place the change
// did not touch must keep its very Bullet object and tree entry.
class AttachmentTest : public PhysicsTest {
 protected:
  // Registers the collider for checking. The list only grows, because its indices must keep
  // matching those in seen_.
  engine::Ref<Collider> Add(engine::Ref<Collider> collider) {
    colliders_.push_back(collider);
    return collider;
  }

  // Kinematic, so that gravity and contacts do not move it.
  static engine::Ref<Rigidbody> Carrier(SceneObject& object) {
    auto body = object.AddComponent<Rigidbody>();
    body->isKinematic = true;
    return body;
  }

  static void Under(Collider& child, SceneObject& parent) {
    child.transform().SetParent(engine::Ref<Transform>(parent.transform()));
  }

  void ExpectAsTheTreeSays(const std::string& step) {
    SCOPED_TRACE(step);
    std::vector<Filing> now;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
      // A destroyed collider still gets an empty entry, so those after it keep their index.
      now.push_back(colliders_[i] ? FilingOf(*colliders_[i]) : Filing{});
      if (!colliders_[i]) continue;
      const Collider& collider = *colliders_[i];
      const Filing& filing = now.back();
      SCOPED_TRACE(collider.name());
      EXPECT_EQ(filing.copies, collider.enabled() ? 1 : 0);
      if (!collider.enabled()) continue;
      EXPECT_EQ(filing.attached, NearestBody(collider));
      EXPECT_EQ(filing.bodyShape, ShapesItsBody(collider));
      // Left out for a body's shape, whose kinematic flag depends on the body's own setting:
      // Ball's body, for one, is not made kinematic.
      if (!filing.bodyShape) {
        EXPECT_EQ(filing.kinematic, filing.attached != nullptr) << "carried or scenery";
      }
      // Colliders added since the last call have no earlier filing to compare with.
      if (i >= seen_.size()) continue;
      const Filing& before = seen_[i];
      // With the same body and the same role, the collider has not changed place, so both the
      // Bullet object and its tree entry must be the old ones. Comparing the entry also catches an
      // object that was taken out and put back.
      if (before.attached == filing.attached && before.bodyShape == filing.bodyShape) {
        EXPECT_EQ(before.object, filing.object) << "refiled without a change of place";
        EXPECT_EQ(before.entry, filing.entry) << "refiled without a change of place";
      }
    }
    seen_ = std::move(now);
  }

  std::vector<engine::Ref<Collider>> colliders_;
  std::vector<Filing> seen_;
};

TEST_F(AttachmentTest, ReparentingCarriesACollidersSubtreeToTheNearestBody) {
  auto carrier = SceneObject::Create("Carrier");
  Carrier(*carrier);
  auto hull = Add(Box("Hull", {0, 1, 0}, {1, 1, 1}));
  Under(*hull, *carrier);
  auto crate = Add(Box("Crate", {3, 1, 0}, {1, 1, 1}));
  auto lid = Add(Box("Lid", {3, 2, 0}, {1, 0.2f, 1}));
  Under(*lid, crate->gameObject());
  auto wall = Add(Box("Wall", {-5, 1, 0}, {1, 2, 4}));
  // Wall and Ball are bystanders: they are never reparented, so they must keep their filing
  // through every step.
  Body(*Add(Sphere("Ball", {-8, 1, 0}, 0.5f)))->useGravity = false;
  ExpectAsTheTreeSays("built");
  Under(*crate, *carrier);
  ExpectAsTheTreeSays("crate put on the carrier");
  // The lid gets a new parent but its nearest body is still the carrier's, so it must not be
  // refiled.
  Under(*lid, *carrier);
  ExpectAsTheTreeSays("lid moved beside the crate");
  crate->transform().SetParent(nullptr);
  lid->transform().SetParent(engine::Ref<Transform>(crate->transform()));
  ExpectAsTheTreeSays("crate and lid taken off again");
  // The wall has no body, so crate and lid stay static scenery and keep their entries.
  Under(*crate, wall->gameObject());
  ExpectAsTheTreeSays("under scenery");
}

TEST_F(AttachmentTest, BodiesJoiningAndLeavingMoveOnlyTheCollidersBelowThem) {
  auto figure = SceneObject::Create("Figure");
  auto chest = Add(Box("Chest", {0, 1, 0}, {0.5f, 0.5f, 0.3f}));
  Under(*chest, *figure);
  auto arm = Add(Box("Arm", {0.5f, 1, 0}, {0.4f, 0.1f, 0.1f}));
  Under(*arm, chest->gameObject());
  auto hand = Add(Sphere("Hand", {0.8f, 1, 0}, 0.1f));
  Under(*hand, arm->gameObject());
  auto hitBox = Box("HeadHitBox", {0, 1.5f, 0}, {0.2f, 0.2f, 0.2f});
  // Not registered with Add, so only its attached body is checked, directly in two places below.
  hitBox->queryOnly = true;
  Under(*hitBox, *figure);
  auto leg = Add(Box("Leg", {0, 0.4f, 0}, {0.1f, 0.8f, 0.1f}));
  Under(*leg, *figure);
  // The leg has its own body from the start, so the figure's body added later must leave it alone.
  auto legBody = Carrier(leg->gameObject());
  Add(Box("Wall", {-5, 1, 0}, {1, 2, 4}));
  ExpectAsTheTreeSays("built");

  auto figureBody = Carrier(*figure);
  EXPECT_EQ(hitBox->attachedRigidbody(), figureBody);
  ExpectAsTheTreeSays("body added above every collider");
  // The arm turns from a carried collider into its body's shape, and the hand below it changes
  // body; chest and leg stay as they were.
  auto armBody = Carrier(arm->gameObject());
  ExpectAsTheTreeSays("inner body on a collider's own object");
  armBody->SetEnabled(false);
  ExpectAsTheTreeSays("inner body switched off");
  armBody->SetEnabled(true);
  // No check runs between the enabling and the destroying. The figure's body is the nearest for
  // arm and hand both before and after, so they must still have the same object and entry.
  engine::DestroyImmediate(engine::Ref<engine::Component>(armBody));
  ExpectAsTheTreeSays("inner body destroyed");
  legBody->SetEnabled(false);
  figureBody->SetEnabled(false);
  EXPECT_FALSE(hitBox->attachedRigidbody());
  ExpectAsTheTreeSays("every body switched off");
}

TEST_F(AttachmentTest, ABodyTakesTheFirstColliderOnItsObjectAsItsShape) {
  auto crate = SceneObject::Create("Crate");
  auto body = Carrier(*crate);
  Add(Box("Wall", {-5, 1, 0}, {1, 2, 4}));
  auto first = crate->AddComponent<engine::BoxCollider>();
  Add(first);
  ExpectAsTheTreeSays("collider added on an object with a body");
  auto second = crate->AddComponent<engine::SphereCollider>();
  Add(second);
  auto child = Add(Sphere("Handle", {0, 1, 0}, 0.1f));
  Under(*child, *crate);
  ExpectAsTheTreeSays("second collider and a child");
  // The second collider is now the first enabled one and takes over as shape, while the handle
  // stays carried by the same body. Enabling the first again reverses this, since component order
  // decides and not the order of enabling.
  first->SetEnabled(false);
  ExpectAsTheTreeSays("shape switched off");
  first->SetEnabled(true);
  ExpectAsTheTreeSays("shape back, after the other");
  engine::DestroyImmediate(engine::Ref<engine::Component>(second));
  ExpectAsTheTreeSays("shape destroyed");
  // With no enabled body left, the former shape and the carried handle both become static.
  body->SetEnabled(false);
  ExpectAsTheTreeSays("body switched off");
}
