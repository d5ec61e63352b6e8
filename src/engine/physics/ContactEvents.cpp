/*
 * Compares the pairs touching after a physics step with those kept from the step before and turns
 * the difference into enter, stay and exit calls. Dispatch works in stages: Collect gathers the
 * pairs sorted by key, MakeCall copies out the data each call needs, the lists are swapped, and
 * only then does Deliver run component code. The order matters because component code may destroy
 * colliders or change the world, so delivery reads no manifold and checks its handles again as it
 * goes.
 */
#include "engine/physics/ContactEvents.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

using bullet::FromBt;

namespace {

// Points farther apart than this are kept by Bullet for stability but do not count as touching.
constexpr float kTouchDistance = 0.01f;

// A manifold can exist while its shapes are merely near each other, so one point under the limit
// is needed.
bool Touching(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() < kTouchDistance) return true;
  }
  return false;
}

// The components that hear about a collider's contacts, into `receivers`: its own object's
// and, when the attached body sits higher up, the body's object's. Taken as handles so a call
// may destroy.
void ReceiversOf(Collider& collider, std::vector<Ref<Component>>& receivers) {
  receivers.clear();
  const auto addAll = [&receivers](const SceneObject& object) {
    for (const auto& component : object.components()) receivers.emplace_back(component.get());
  };
  addAll(collider.gameObject());
  if (Ref<Rigidbody> body = collider.attachedRigidbody()) {
    // A body on the collider's own object is covered by the first addAll; adding it again would
    // deliver each call twice.
    if (&body->gameObject() != &collider.gameObject()) addAll(body->gameObject());
  }
}

}  // namespace

// Ids 7 and 3 give {3, 7} whichever collider comes first, so a pair matches itself from step to
// step.
ContactEvents::Key ContactEvents::KeyOf(const Collider& a, const Collider& b) {
  const std::uint64_t idA = a.instanceId();
  const std::uint64_t idB = b.instanceId();
  return idA < idB ? Key{idA, idB} : Key{idB, idA};
}

// The binary search relies on `touches` being sorted by key.
bool ContactEvents::Holds(const Touches& touches, const Key& key) {
  const auto at = std::lower_bound(touches.begin(), touches.end(), key,
                                   [](const auto& entry, const Key& k) { return entry.first < k; });
  return at != touches.end() && at->first == key;
}

void ContactEvents::Collect(btDispatcher& dispatcher, Touches& current) const {
  current.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (!Touching(*manifold)) continue;
    Collider* a = PhysicsWorld::ColliderOf(manifold->getBody0());
    Collider* b = PhysicsWorld::ColliderOf(manifold->getBody1());
    // A manifold side that maps to no collider has nobody to report to or about.
    if (!a || !b) continue;
    current.emplace_back(KeyOf(*a, *b), Touch{Ref<Collider>(a), Ref<Collider>(b),
                                              a->isTrigger || b->isTrigger, manifold});
  }
  // Stability keeps equal keys in dispatcher order, which the merge below needs to tell which one
  // is later.
  std::stable_sort(current.begin(), current.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  // Of two manifolds for one pair the later one counts.
  auto kept = current.begin();
  // `kept` is the end of the merged part: keys A, A, B end as the second A, then B, and the
  // leftover tail is erased.
  for (auto at = current.begin(); at != current.end(); ++at) {
    if (kept != current.begin() && (kept - 1)->first == at->first) {
      *(kept - 1) = std::move(*at);
    } else {
      // The test avoids moving an entry onto itself while no duplicate has been met.
      if (kept != at) *kept = std::move(*at);
      ++kept;
    }
  }
  current.erase(kept, current.end());
}

void ContactEvents::Dispatch(btDispatcher& dispatcher) {
  Collect(dispatcher, current_);
  std::vector<Call> calls;
  calls.reserve(current_.size());
  for (const auto& [key, touch] : current_) {
    calls.push_back(MakeCall(touch, Holds(touching_, key) ? Phase::Stay : Phase::Enter));
  }
  for (const auto& [key, touch] : touching_) {
    if (!Holds(current_, key)) {
      // The pair has no touching manifold in this step and the stored pointer may be stale, so an
      // exit carries no contact points.
      calls.push_back(
          MakeCall(Touch{touch.first, touch.second, touch.trigger, nullptr}, Phase::Exit));
    }
  }
  // Swapping before delivery lets a Forget made from inside a call act on the list the next step
  // compares with. Swapped afterwards, the forgotten pair would come back and later get an exit.
  std::swap(touching_, current_);
  for (const Call& call : calls) Deliver(call);
}

// Contact points are copied out before any call, since a call may change the world.
ContactEvents::Call ContactEvents::MakeCall(const Touch& touch, Phase phase) {
  Call call{touch.first, touch.second, touch.trigger, phase, {}, {}};
  // A collider destroyed since the last step leaves its handle empty; both Collision objects then
  // stay at their defaults.
  if (!touch.trigger && touch.first && touch.second) {
    call.forFirst = MakeCollision(*touch.first, *touch.second, touch.manifold);
    call.forSecond = MakeCollision(*touch.second, *touch.first, touch.manifold);
  }
  return call;
}

// Erasing keeps the remaining entries in order, so Holds can still search the list.
void ContactEvents::Forget(const Collider& collider) {
  const std::uint64_t id = collider.instanceId();
  std::erase_if(touching_, [id](const auto& entry) {
    return entry.first.first == id || entry.first.second == id;
  });
}

void ContactEvents::Deliver(const Call& call) {
  if (call.trigger) {
    if (call.first && call.second) DeliverTrigger(*call.first, *call.second, call.phase);
    // Checked again because the first delivery may have destroyed either collider.
    if (call.first && call.second) DeliverTrigger(*call.second, *call.first, call.phase);
    return;
  }
  // Each side needs only its own collider alive, since its Collision was filled in beforehand.
  if (call.first) DeliverCollision(*call.first, call.forFirst, call.phase);
  if (call.second) DeliverCollision(*call.second, call.forSecond, call.phase);
}

void ContactEvents::DeliverTrigger(Collider& receiver, Collider& other, Phase phase) {
  const Ref<Collider> otherRef(other);
  ReceiversOf(receiver, receivers_);
  for (const Ref<Component>& component : receivers_) {
    // An earlier receiver may have destroyed this component or the other collider, and `other` is
    // a plain reference that must not be passed on after that.
    if (!component || !otherRef) continue;
    switch (phase) {
      case Phase::Enter:
        component->OnTriggerEnter(other);
        break;
      case Phase::Stay:
        component->OnTriggerStay(other);
        break;
      case Phase::Exit:
        component->OnTriggerExit(other);
        break;
    }
  }
}

void ContactEvents::DeliverCollision(Collider& receiver, const Collision& collision, Phase phase) {
  ReceiversOf(receiver, receivers_);
  for (const Ref<Component>& component : receivers_) {
    if (!component) continue;
    switch (phase) {
      case Phase::Enter:
        component->OnCollisionEnter(collision);
        break;
      case Phase::Stay:
        component->OnCollisionStay(collision);
        break;
      case Phase::Exit:
        component->OnCollisionExit(collision);
        break;
    }
  }
}

Collision ContactEvents::MakeCollision(Collider& receiver, Collider& other,
                                       const btPersistentManifold* manifold) {
  Collision collision;
  collision.collider = Ref<Collider>(other);
  collision.rigidbody = other.attachedRigidbody();
  collision.transform = Ref<Transform>(other.transform());
  collision.gameObject = Ref<SceneObject>(other.gameObject());
  // With the other side at 5 and the receiver at 2 along an axis, the receiver sees 3.
  collision.relativeVelocity =
      PhysicsWorld::PreStepVelocity(other) - PhysicsWorld::PreStepVelocity(receiver);
  if (!manifold) return collision;
  // Bullet's body order need not match the key order, so the receiver's side is looked up for each
  // manifold.
  const bool receiverFirst = PhysicsWorld::ColliderOf(manifold->getBody0()) == &receiver;
  for (int i = 0; i < manifold->getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold->getContactPoint(i);
    // The same limit as in Touching, so a manifold that passed there gives at least one point
    // here.
    if (point.getDistance() >= kTouchDistance) continue;
    ContactPoint contact;
    // Bullet's normal points from the second body toward the first.
    contact.normal = FromBt(receiverFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
    contact.point =
        FromBt(receiverFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
    // Negative when the shapes overlap.
    contact.separation = point.getDistance();
    contact.thisCollider = Ref<Collider>(receiver);
    contact.otherCollider = Ref<Collider>(other);
    collision.contacts.push_back(contact);
  }
  return collision;
}

}  // namespace engine
