#pragma once
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/ContactEvents.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// The Bullet world behind colliders, bodies and queries. Made on first use, stepped once per
// fixed step in the frame's physics phase, dropped by StaticState::ResetAll.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  static PhysicsWorld& Get();
  // Null until something has needed the world.
  static PhysicsWorld* IfExists();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  // Brings the Bullet objects in line with components, flags and transforms.
  void Sync();
  // Only the set of objects: what a query needs before it runs.
  void Prepare();
  void Step(float deltaTime);

  btCollisionWorld& collisionWorld() { return *world_; }
  // The query-only colliders' tree, which no step searches for pairs.
  btBroadphaseInterface& queryTree() { return *queryTree_; }
  static Collider* ColliderOf(const btCollisionObject* object);

  // Bit j of entry i: layers i and j collide.
  using LayerTable = std::array<std::uint32_t, 32>;
  // What the next world starts from; the world already made keeps its own.
  static void SetProjectLayers(const LayerTable& table);
  void SetLayersCollide(int layer1, int layer2, bool collide);
  bool LayersCollide(int layer1, int layer2) const;
  void SetPairIgnored(Collider& a, Collider& b, bool ignore);
  bool PairIgnored(const Collider& a, const Collider& b) const;
  bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;

  // The objects in the world whose collider's object is on `layer`: rebuilt after any object
  // joins or leaves the world or any object changes layer. Call after Prepare.
  const std::vector<const btCollisionObject*>& ObjectsOnLayer(int layer);
  // One bit for each layer the query-only colliders' tree holds an object on, kept like
  // ObjectsOnLayer: a query whose mask has none of them can leave the tree out.
  std::uint32_t QueryTreeLayers();

  // World-space box of a collider's Bullet object.
  bool AabbOf(const Collider& collider, btVector3& min, btVector3& max) const;
  // The collider's body velocity before the latest step (zero for static scenery).
  static Vector3 PreStepVelocity(const Collider& collider);

 private:
  struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  // Brings attachments and body shapes in line for what changed since the latest refresh:
  // everything else would come out of a walk of all bodies and colliders as it is.
  void RefreshStructure();
  void MarkStale(Collider& collider);
  void MarkStale(Rigidbody& body);
  void MarkBodiesOn(const SceneObject& object);
  // The colliders on `top`'s object and below it: their nearest body may have changed.
  void MarkCollidersBelow(const Transform& top);
  // Moves the stale list into `taken` in the order of the world's own list, unmarked.
  template <class T>
  static void TakeInOrder(std::vector<T*>& stale, std::vector<T*>& taken);
  void ForgetTriggerPoints();
  void RefreshBodyShape(Rigidbody& body);
  void RefreshCollider(Collider& collider);
  Rigidbody* FindAttached(const Collider& collider);
  // The first registered body on the object, if any.
  Rigidbody* BodyOn(const SceneObject& object) const;
  void SyncCollider(Collider& collider, bool layersChanged);
  void SyncBody(Rigidbody& body);
  void SyncBodyProperties(Rigidbody& body);
  void SyncStandalonePose(Collider& collider);
  void WriteBack(Rigidbody& body);
  bool EnsureShape(Collider& collider);
  void ApplyShapeToBody(Rigidbody& body);
  void AddObject(Collider& collider);
  void AddBody(Rigidbody& body);
  void Readd(Collider& collider);
  // Puts a collider's own object into the world or, for a hit box, into the query tree.
  void InsertObject(Collider& collider);
  void RemoveObject(Collider& collider);
  // `motion` is how far the object moved since its previous push.
  void UpdateObjectBox(Collider& collider, const btVector3& motion);
  // Refreshes the box in the world's tree of an object that only our sync moves.
  void UpdateLooseBox(btCollisionObject& object, const btVector3& motion);
  void DetachAll();
  void RefreshLayerLists();

  // Moves on whenever an object joins or leaves the Bullet world.
  std::uint64_t memberChanges_ = 0;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btDbvtBroadphase> queryTree_;
  std::unique_ptr<btOverlapFilterCallback> noPairs_;
  std::vector<Collider*> queryColliders_;
  PairFilter filter_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  // The registered bodies each object carries: how many, and the one when there is one.
  struct ObjectBodies {
    int count = 0;
    Rigidbody* only = nullptr;
  };
  std::unordered_map<const SceneObject*, ObjectBodies> bodyObjects_;
  // What the next structure refresh looks at, each once (its stale_ flag), in no order; and
  // room for the lists it takes.
  std::vector<Rigidbody*> staleBodies_;
  std::vector<Collider*> staleColliders_;
  std::vector<Rigidbody*> refreshBodies_;
  std::vector<Collider*> refreshColliders_;
  // Numbers colliders and bodies as they join, so the stale ones sort into the lists' order.
  std::uint64_t joined_ = 0;
  std::uint64_t parentListener_ = 0;
  // The transforms the latest walk of a structure refresh passed, from the collider's up, each
  // with the body it is attached to (null for none).
  std::vector<std::pair<const Transform*, Rigidbody*>> lastWalk_;
  std::vector<std::pair<const Transform*, Rigidbody*>> previousWalk_;  // room for the next walk
  LayerTable layerCollides_;
  std::set<std::pair<const Collider*, const Collider*>> ignoredPairs_;
  std::array<std::vector<const btCollisionObject*>, 32> byLayer_;
  std::uint32_t queryTreeLayers_ = 0;
  std::uint64_t byLayerMembers_ = ~std::uint64_t{0};
  std::uint64_t byLayerLayers_ = ~std::uint64_t{0};
  // SceneObject::layerChanges() as of the latest sync.
  std::uint64_t syncedLayerChanges_ = ~std::uint64_t{0};
  ContactEvents events_;
  FrameHookId hook_ = 0;
};

}  // namespace engine
