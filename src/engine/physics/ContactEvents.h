#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;
class Component;

// Turns the touching pairs of each step into enter, stay and exit calls on the components of
// both objects.
class ContactEvents {
 public:
  // Reads the dispatcher's manifolds after a step and calls the components.
  void Dispatch(btDispatcher& dispatcher);
  // Drops the pairs of a collider leaving the world; they end without an exit call.
  void Forget(const Collider& collider);
  void Clear() { touching_.clear(); }

 private:
  // The two colliders' instance ids, lower first: calls go out in this order, the same in every
  // build, so a seeded match does not depend on where the allocator put the colliders.
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Touch {
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger = false;
    const btPersistentManifold* manifold = nullptr;
  };
  enum class Phase { Enter, Stay, Exit };
  struct Call {
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger = false;
    Phase phase = Phase::Enter;
    Collision forFirst;
    Collision forSecond;
  };

  // Sorted by key, one touch a key.
  using Touches = std::vector<std::pair<Key, Touch>>;

  static Key KeyOf(const Collider& a, const Collider& b);
  static bool Holds(const Touches& touches, const Key& key);
  void Collect(btDispatcher& dispatcher, Touches& current) const;
  static Call MakeCall(const Touch& touch, Phase phase);
  void Deliver(const Call& call);
  void DeliverTrigger(Collider& receiver, Collider& other, Phase phase);
  void DeliverCollision(Collider& receiver, const Collision& collision, Phase phase);
  static Collision MakeCollision(Collider& receiver, Collider& other,
                                 const btPersistentManifold* manifold);

  Touches touching_;
  Touches current_;  // the step's touches, kept between steps for its room
  // The components of the delivery under way, kept for the room like current_. No call can
  // start another delivery: only a physics step delivers.
  std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
