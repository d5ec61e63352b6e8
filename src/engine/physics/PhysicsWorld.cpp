#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

using bullet::FromBt;
using bullet::Pose;
using bullet::ToBt;

namespace {

constexpr std::uint32_t kAllLayers = 0xffffffffu;
// No transform has this version: the next sync pushes the pose whatever it is.
constexpr std::uint64_t kUnsynced = ~std::uint64_t{0};
// How far a moved object's box in a tree reaches beyond its shape, so that a swinging limb or
// a walking figure stays inside it for a few steps instead of searching the tree each step.
constexpr float kSlack = 0.3f;
// Marks the objects that can make a pair react (triggers and bodies the simulation moves), so
// the pair filter turns down the rest without reading their colliders.
constexpr int kReactsGroup = 1 << 6;
// A moved box also reaches ahead along the object's latest move by this many moves more, so a
// falling or running figure leaves it every few steps instead of every step; never further
// ahead than kLongestLead, so a teleport does not leave a huge box behind.
constexpr float kLeadSteps = 4.0f;
constexpr float kLongestLead = 2.0f;
// How many colliders ahead the sync asks for the memory it will read, and how much of each
// (a collider and the fields its kind adds).
constexpr std::size_t kPrefetchAhead = 8;
constexpr std::size_t kColliderBytes = sizeof(Collider) + 64;
// Bullet's own refresh takes a box this large (squared diagonal) for a lost object.
constexpr float kLargestBox = 1e12f;

// Never destroyed at exit: colliders of objects still alive then unregister from it.
PhysicsWorld*& instance() {
  static PhysicsWorld* world = nullptr;
  return world;
}

// Set once by the game; outlives the worlds that tests drop.
PhysicsWorld::LayerTable& projectLayers() {
  static PhysicsWorld::LayerTable table = [] {
    PhysicsWorld::LayerTable all;
    all.fill(kAllLayers);
    return all;
  }();
  return table;
}

void ResetPhysics() {
  delete instance();
  instance() = nullptr;
  Physics::gravity = Vector3{0.0f, -9.81f, 0.0f};
  Physics::queriesHitTriggers = true;
}

[[maybe_unused]] const bool kResetRegistered = (StaticState::Register(ResetPhysics), true);

// The per-step factor of our drag (v / (1 + dt * drag)) as Bullet's damping ((1 - d)^dt).
float DampingFor(float drag, float dt) {
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  const float perStep = 1.0f / (1.0f + dt * drag);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

btVector3 FreeAxes(int constraints, int xBit, int yBit, int zBit) {
  return btVector3((constraints & xBit) ? 0.0f : 1.0f, (constraints & yBit) ? 0.0f : 1.0f,
                   (constraints & zBit) ? 0.0f : 1.0f);
}

btTransform Offset(Vector3 localOffset) {
  return btTransform(btQuaternion::getIdentity(), ToBt(localOffset));
}

// The pose of a shape centred `localOffset` away from the object placed at position and
// rotation: the same figures as Pose(...) * Offset(localOffset), without the identity product.
btTransform ShapePose(Vector3 position, Quaternion rotation, Vector3 localOffset) {
  btTransform pose = Pose(position, rotation);
  pose.getOrigin() += pose.getBasis() * ToBt(localOffset);
  return pose;
}

const PhysicMaterial& MaterialOf(const btCollisionObject* object) {
  static const PhysicMaterial kDefault;
  const Collider* collider = PhysicsWorld::ColliderOf(object);
  return collider && collider->material ? *collider->material : kDefault;
}

// Bullet asks for these when a contact point is made; materials changed later apply to new
// points.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicMaterial& first = MaterialOf(a);
  const PhysicMaterial& second = MaterialOf(b);
  return PhysicMaterial::Combine(first.dynamicFriction, first.frictionCombine,
                                 second.dynamicFriction, second.frictionCombine);
}

btScalar CombinedBounce(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicMaterial& first = MaterialOf(a);
  const PhysicMaterial& second = MaterialOf(b);
  return PhysicMaterial::Combine(first.bounciness, first.bounceCombine, second.bounciness,
                                 second.bounceCombine);
}

// The first component of type T on the object that `accept` takes, without building a list:
// the structure refresh asks this of every body and of every collider's parents.
template <class T, class Accept>
T* FirstOf(const SceneObject& object, Accept accept) {
  for (const auto& component : object.components()) {
    T* match = dynamic_cast<T*>(component.get());
    if (match && accept(*match)) return match;
  }
  return nullptr;
}

// Counts the objects joining and leaving, so lists of them know when to rebuild.
class CountingWorld : public btDiscreteDynamicsWorld {
 public:
  CountingWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* config,
                std::uint64_t& changes)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), changes_(changes) {}

  void addCollisionObject(btCollisionObject* object, int group, int mask) override {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    ++changes_;
  }
  void addRigidBody(btRigidBody* body) override {
    btDiscreteDynamicsWorld::addRigidBody(body);
    ++changes_;
  }
  void addRigidBody(btRigidBody* body, int group, int mask) override {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    ++changes_;
  }
  void removeRigidBody(btRigidBody* body) override {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    ++changes_;
  }
  void removeCollisionObject(btCollisionObject* object) override {
    btDiscreteDynamicsWorld::removeCollisionObject(object);
    ++changes_;
  }

  // Only the simulation moves free bodies; everything else moves when our sync pushes it, and
  // the sync refreshes its box then. The step refreshes the free bodies alone, in the world's
  // order, instead of every object on the map.
  void updateAabbs() override {
    for (btCollisionObject* object : SimulatedObjects()) {
      if (getForceUpdateAllAabbs() || object->isActive()) updateSingleAabb(object);
    }
  }

  // Bullet walks every object for this; only bodies can be kinematic, and each body's own
  // state is saved independently of the others.
  void saveKinematicState(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
        body->saveKinematicState(timeStep);
      }
    }
  }

 private:
  // The bodies the simulation moves, in the world's order. A body's kind only changes while it
  // is out of the world, so the list is rebuilt when an object joins or leaves.
  const std::vector<btCollisionObject*>& SimulatedObjects() {
    if (simulatedAt_ == changes_) return simulated_;
    simulatedAt_ = changes_;
    simulated_.clear();
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (object->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
          !object->isStaticOrKinematicObject()) {
        simulated_.push_back(object);
      }
    }
    return simulated_;
  }

  std::uint64_t& changes_;
  std::uint64_t simulatedAt_ = ~std::uint64_t{0};
  std::vector<btCollisionObject*> simulated_;
};

// Always inlined: GCC takes a call to a function that only prefetches for one without effect
// and drops it.
[[gnu::always_inline]] inline void Prefetch(const void* object, std::size_t bytes) {
  constexpr std::size_t kLine = 64;
  const char* at = static_cast<const char*>(object);
  for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(at + offset);
}

// Colliders and their transforms lie apart in memory, and the sync only glances at most of
// them (still scenery): asking early for the ones a few places past `index` hides the wait for
// each. A collider is asked for first, its transform (found through it) later.
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<Collider*>& colliders,
                                                 std::size_t index) {
  if (index + 2 * kPrefetchAhead < colliders.size()) {
    Prefetch(colliders[index + 2 * kPrefetchAhead], kColliderBytes);
  }
  if (index + kPrefetchAhead < colliders.size()) {
    Prefetch(&colliders[index + kPrefetchAhead]->transform(), sizeof(Transform));
  }
}

// The box a moved object is filed under once its shape's box [min, max] left the old one.
btDbvtVolume LooseBox(const btVector3& min, const btVector3& max, const btVector3& motion) {
  btVector3 lead = motion * kLeadSteps;
  lead.setMax(btVector3(-kLongestLead, -kLongestLead, -kLongestLead));
  lead.setMin(btVector3(kLongestLead, kLongestLead, kLongestLead));
  const btVector3 slack(kSlack, kSlack, kSlack);
  btDbvtVolume box = btDbvtVolume::FromMM(min - slack, max + slack);
  box.SignedExpand(lead);
  return box;
}

// Hit boxes are never paired with anything.
struct NoPairs : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override {
    return false;
  }
};

std::pair<const Collider*, const Collider*> PairKey(const Collider& a, const Collider& b) {
  return &a < &b ? std::pair(&a, &b) : std::pair(&b, &a);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<CountingWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             config_.get(), memberChanges_)),
      queryTree_(std::make_unique<btDbvtBroadphase>()),
      noPairs_(std::make_unique<NoPairs>()) {
  // Boxes move without searching for pairs: the tree only answers queries.
  queryTree_->m_deferedcollide = true;
  queryTree_->getOverlappingPairCache()->setOverlapFilterCallback(noPairs_.get());
  layerCollides_ = projectLayers();
  gCalculateCombinedFrictionCallback = &CombinedFriction;
  gCalculateCombinedRestitutionCallback = &CombinedBounce;
  filter_.world = this;
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(ToBt(Physics::gravity));
  hook_ = FrameLoop::AddHook(FramePhase::PhysicsStep, [this] { Step(Time::deltaTime()); });
  parentListener_ =
      Transform::AddParentListener([this](Transform& moved) { MarkCollidersBelow(moved); });
}

PhysicsWorld::~PhysicsWorld() {
  FrameLoop::RemoveHook(hook_);
  Transform::RemoveParentListener(parentListener_);
  DetachAll();
}

PhysicsWorld& PhysicsWorld::Get() {
  if (!instance()) instance() = new PhysicsWorld();
  return *instance();
}

PhysicsWorld* PhysicsWorld::IfExists() { return instance(); }

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.order_ = ++joined_;
  colliders_.push_back(&collider);
  MarkStale(collider);
  MarkBodiesOn(collider.gameObject());
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  if (collider.stale_) std::erase(staleColliders_, &collider);
  collider.stale_ = false;
  MarkBodiesOn(collider.gameObject());
  events_.Forget(collider);
  std::erase_if(ignoredPairs_, [&collider](const auto& pair) {
    return pair.first == &collider || pair.second == &collider;
  });
  RemoveObject(collider);
  collider.object_.reset();
  if (collider.shapedBody_) collider.shapedBody_->shape_ = nullptr;
  if (collider.shapedBody_) ApplyShapeToBody(*collider.shapedBody_);
  collider.shapedBody_ = nullptr;
  collider.attached_ = nullptr;
  std::erase(colliders_, &collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.registered_) return;
  body.registered_ = true;
  body.order_ = ++joined_;
  bodies_.push_back(&body);
  ObjectBodies& carried = bodyObjects_[&body.gameObject()];
  ++carried.count;
  carried.only = &body;
  body.emptyShape_ = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, body.emptyShape_.get());
  body.body_ = std::make_unique<btRigidBody>(info);
  body.body_->setFlags(body.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.body_->setWorldTransform(Pose(body.transform().position(), body.transform().rotation()));
  body.writtenPosition_ = body.transform().position();
  body.writtenRotation_ = body.transform().rotation();
  body.syncedMass_ = -1.0f;
  SyncBodyProperties(body);
  AddBody(body);
  MarkStale(body);
  MarkCollidersBelow(body.transform());
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (!body.registered_) return;
  body.registered_ = false;
  if (body.stale_) std::erase(staleBodies_, &body);
  body.stale_ = false;
  ObjectBodies& carried = bodyObjects_[&body.gameObject()];
  if (--carried.count <= 0) {
    bodyObjects_.erase(&body.gameObject());
  } else {
    carried.only =
        FirstOf<Rigidbody>(body.gameObject(), [](const Rigidbody& b) { return b.registered_; });
  }
  world_->removeRigidBody(body.body_.get());
  if (body.shape_) {
    body.shape_->shapedBody_ = nullptr;
    MarkStale(*body.shape_);
  }
  body.shape_ = nullptr;
  body.body_.reset();
  body.emptyShape_.reset();
  for (Collider* collider : colliders_) {
    if (collider->attached_ != &body) continue;
    collider->attached_ = nullptr;
    MarkStale(*collider);
  }
  std::erase(bodies_, &body);
}

void PhysicsWorld::Prepare() { RefreshStructure(); }

void PhysicsWorld::Sync() {
  RefreshStructure();
  // Layers rarely change, and reading every collider's object to find out would cost each
  // step a look at all the scenery.
  const bool layersChanged = syncedLayerChanges_ != SceneObject::layerChanges();
  syncedLayerChanges_ = SceneObject::layerChanges();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    PrefetchAhead(colliders_, i);
    SyncCollider(*colliders_[i], layersChanged);
  }
  for (Rigidbody* body : bodies_) SyncBody(*body);
}

void PhysicsWorld::Step(float deltaTime) {
  Sync();
  for (Rigidbody* body : bodies_) {
    body->body_->setGravity(body->useGravity ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
    body->body_->setDamping(DampingFor(body->drag, deltaTime),
                            DampingFor(body->angularDrag, deltaTime));
  }
  ForgetTriggerPoints();
  world_->stepSimulation(deltaTime, 0);
  for (Rigidbody* body : bodies_) WriteBack(*body);
  events_.Dispatch(*dispatcher_);
}

// Bullet keeps a contact point until the shapes part along its normal, so a point made where a
// figure walked into a trigger only grows deeper as it walks out the far side, and the pair
// would stay touching while the loose boxes still overlap. Nothing is pushed out of a trigger,
// so its pairs keep only the points the step itself finds.
void PhysicsWorld::ForgetTriggerPoints() {
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    if (!manifold->getBody0()->hasContactResponse() ||
        !manifold->getBody1()->hasContactResponse()) {
      manifold->clearManifold();
    }
  }
}

void PhysicsWorld::RefreshStructure() {
  if (staleBodies_.empty() && staleColliders_.empty()) return;
  // Bodies first and each list in its own order, as a walk of all of them would go, so Bullet
  // is asked the same things in the same order. A body's new shape releases its old one, which
  // then needs an object of its own: colliders are taken after the bodies.
  TakeInOrder(staleBodies_, refreshBodies_);
  for (Rigidbody* body : refreshBodies_) RefreshBodyShape(*body);
  TakeInOrder(staleColliders_, refreshColliders_);
  lastWalk_.clear();
  for (Collider* collider : refreshColliders_) RefreshCollider(*collider);
}

template <class T>
void PhysicsWorld::TakeInOrder(std::vector<T*>& stale, std::vector<T*>& taken) {
  taken.swap(stale);
  stale.clear();
  std::sort(taken.begin(), taken.end(),
            [](const T* a, const T* b) { return a->order_ < b->order_; });
  for (T* item : taken) item->stale_ = false;
}

void PhysicsWorld::MarkStale(Collider& collider) {
  if (collider.stale_ || !collider.registered_) return;
  collider.stale_ = true;
  staleColliders_.push_back(&collider);
}

void PhysicsWorld::MarkStale(Rigidbody& body) {
  if (body.stale_ || !body.registered_) return;
  body.stale_ = true;
  staleBodies_.push_back(&body);
}

void PhysicsWorld::MarkBodiesOn(const SceneObject& object) {
  const auto carried = bodyObjects_.find(&object);
  if (carried == bodyObjects_.end()) return;
  if (carried->second.count == 1) {
    MarkStale(*carried->second.only);
    return;
  }
  for (const auto& component : object.components()) {
    if (auto* body = dynamic_cast<Rigidbody*>(component.get())) MarkStale(*body);
  }
}

void PhysicsWorld::MarkCollidersBelow(const Transform& top) {
  // Every reparent in the game comes here, most of them of objects with no collider at all.
  if (colliders_.empty()) return;
  for (const auto& component : top.gameObject().components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) MarkStale(*collider);
  }
  for (const Transform* child : top.children()) MarkCollidersBelow(*child);
}

void PhysicsWorld::RefreshBodyShape(Rigidbody& body) {
  Collider* wanted = FirstOf<Collider>(body.gameObject(), [](const Collider& candidate) {
    return candidate.registered_ && candidate.canShapeBody() && !candidate.queryOnly;
  });
  if (wanted == body.shape_) return;
  if (body.shape_) {
    body.shape_->shapedBody_ = nullptr;
    MarkStale(*body.shape_);
  }
  body.shape_ = wanted;
  if (wanted) {
    RemoveObject(*wanted);
    wanted->object_.reset();
    wanted->shapedBody_ = &body;
    wanted->attached_ = &body;
    EnsureShape(*wanted);
  }
  ApplyShapeToBody(body);
}

void PhysicsWorld::ApplyShapeToBody(Rigidbody& body) {
  if (!body.registered_) return;
  world_->removeRigidBody(body.body_.get());
  Collider* shape = body.shape_;
  body.body_->setCollisionShape(shape ? shape->shape_.get() : body.emptyShape_.get());
  body.body_->setUserPointer(shape);
  if (shape) {
    shape->syncedTrigger_ = shape->isTrigger;
    shape->syncedLayer_ = shape->gameObject().layer();
  }
  body.centerOffset_ =
      shape ? Vector3::Scale(shape->shapeCenter(), shape->scale_) : Vector3::zero();
  body.body_->setWorldTransform(
      ShapePose(body.transform().position(), body.transform().rotation(), body.centerOffset_));
  body.body_->setInterpolationWorldTransform(body.body_->getWorldTransform());
  body.syncedMass_ = -1.0f;
  SyncBodyProperties(body);
  AddBody(body);
}

Rigidbody* PhysicsWorld::FindAttached(const Collider& collider) {
  // Colliders come in the order their objects were made, so one figure's bones follow each
  // other and share their parents: the walk up stops at a transform the previous walk passed
  // and takes its answer, instead of asking each parent again.
  std::vector<std::pair<const Transform*, Rigidbody*>>& walk = previousWalk_;
  walk.swap(lastWalk_);
  lastWalk_.clear();
  Rigidbody* found = nullptr;
  auto known = walk.end();
  for (const Transform* t = &collider.transform(); t; t = t->parent().get()) {
    known =
        std::find_if(walk.begin(), walk.end(), [t](const auto& step) { return step.first == t; });
    if (known != walk.end()) {
      found = known->second;
      break;
    }
    lastWalk_.emplace_back(t, nullptr);
    found = BodyOn(t->gameObject());
    if (found) break;
  }
  for (auto& step : lastWalk_) step.second = found;
  lastWalk_.insert(lastWalk_.end(), known, walk.end());
  return found;
}

Rigidbody* PhysicsWorld::BodyOn(const SceneObject& object) const {
  // Most objects carry no body: only those that do are searched.
  const auto carried = bodyObjects_.find(&object);
  if (carried == bodyObjects_.end()) return nullptr;
  if (carried->second.count == 1) return carried->second.only;
  return FirstOf<Rigidbody>(object, [](const Rigidbody& b) { return b.registered_; });
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
  Rigidbody* attached = FindAttached(collider);
  if (collider.shapedBody_) {
    collider.attached_ = collider.shapedBody_;
    return;
  }
  // A leaving body lets go of its colliders at once (attached_ cleared): one left with no body
  // at all is still filed as carried, and is filed again as scenery.
  const bool misfiled = collider.object_ && !collider.inQueryTree_ &&
                        collider.object_->isKinematicObject() != (attached != nullptr);
  const bool changed = !collider.object_ || attached != collider.attached_ || misfiled;
  collider.attached_ = attached;
  if (!changed) return;
  EnsureShape(collider);
  RemoveObject(collider);
  if (!collider.object_) {
    collider.object_ = std::make_unique<btCollisionObject>();
    collider.object_->setUserPointer(&collider);
    collider.object_->setCollisionShape(collider.shape_.get());
    collider.syncedPosition_ = collider.transform().position() + Vector3::one();
    collider.syncedVersion_ = kUnsynced;
  }
  InsertObject(collider);
  SyncStandalonePose(collider);
}

void PhysicsWorld::InsertObject(Collider& collider) {
  if (!collider.queryOnly) {
    AddObject(collider);
    return;
  }
  btCollisionObject& object = *collider.object_;
  btVector3 min;
  btVector3 max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  object.setBroadphaseHandle(queryTree_->createProxy(
      min, max, object.getCollisionShape()->getShapeType(), &object,
      btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, dispatcher_.get()));
  collider.inQueryTree_ = true;
  collider.syncedTrigger_ = collider.isTrigger;
  collider.syncedLayer_ = collider.gameObject().layer();
  queryColliders_.push_back(&collider);
  ++memberChanges_;
}

void PhysicsWorld::RemoveObject(Collider& collider) {
  if (!collider.object_) return;
  if (!collider.inQueryTree_) {
    world_->removeCollisionObject(collider.object_.get());
    return;
  }
  queryTree_->destroyProxy(collider.object_->getBroadphaseHandle(), dispatcher_.get());
  collider.object_->setBroadphaseHandle(nullptr);
  collider.inQueryTree_ = false;
  std::erase(queryColliders_, &collider);
  ++memberChanges_;
}

void PhysicsWorld::UpdateObjectBox(Collider& collider, const btVector3& motion) {
  btCollisionObject& object = *collider.object_;
  if (!collider.inQueryTree_) {
    UpdateLooseBox(object, motion);
    return;
  }
  btVector3 min;
  btVector3 max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  // The tree's box is kept loose, so a swinging limb or a running body stays inside it for a
  // few steps; queries test the shape itself, so a looser box only costs them a test.
  auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
  if (!proxy->leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) {
    btDbvtVolume box = LooseBox(min, max, motion);
    queryTree_->m_sets[0].update(proxy->leaf, box);
  }
  proxy->m_aabbMin = min;
  proxy->m_aabbMax = max;
}

void PhysicsWorld::UpdateLooseBox(btCollisionObject& object, const btVector3& motion) {
  btVector3 min;
  btVector3 max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  // Bullet's own refresh widens every box by the distance at which contacts are kept.
  const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold,
                        gContactBreakingThreshold);
  min -= reach;
  max += reach;
  auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
  if (!proxy || !proxy->leaf || !((max - min).length2() < kLargestBox)) {
    world_->updateSingleAabb(&object);
    return;
  }
  // The proxy keeps the loose box Bullet was given: when an object that stayed inside it moves
  // to the settled set, Bullet files it under that box, so it does not fall out at its next
  // move and pay for a search of both trees again.
  if (!proxy->leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) {
    const btDbvtVolume box = LooseBox(min, max, motion);
    broadphase_->setAabb(proxy, box.Mins(), box.Maxs(), dispatcher_.get());
  }
}

void PhysicsWorld::AddObject(Collider& collider) {
  btCollisionObject& object = *collider.object_;
  int flags = object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= collider.attached_ ? btCollisionObject::CF_KINEMATIC_OBJECT
                              : btCollisionObject::CF_STATIC_OBJECT;
  if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  object.forceActivationState(DISABLE_DEACTIVATION);
  collider.syncedTrigger_ = collider.isTrigger;
  collider.syncedLayer_ = collider.gameObject().layer();
  const int group = btBroadphaseProxy::DefaultFilter | (collider.isTrigger ? kReactsGroup : 0);
  world_->addCollisionObject(&object, group, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  btRigidBody& rigid = *body.body_;
  int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (!body.shape_ || body.shape_->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rigid.setCollisionFlags(flags);
  const bool reacts = !body.syncedKinematic_ || (body.shape_ && body.shape_->syncedTrigger_);
  const int group = btBroadphaseProxy::DefaultFilter | (reacts ? kReactsGroup : 0);
  world_->addRigidBody(&rigid, group, btBroadphaseProxy::AllFilter);
}

// A pair that still passes the filter is found again in the same step and carries on.
void PhysicsWorld::Readd(Collider& collider) {
  if (collider.shapedBody_) {
    world_->removeRigidBody(collider.shapedBody_->body_.get());
    collider.syncedTrigger_ = collider.isTrigger;
    collider.syncedLayer_ = collider.gameObject().layer();
    AddBody(*collider.shapedBody_);
  } else if (collider.inQueryTree_) {
    collider.syncedTrigger_ = collider.isTrigger;
    collider.syncedLayer_ = collider.gameObject().layer();
  } else if (collider.object_) {
    world_->removeCollisionObject(collider.object_.get());
    AddObject(collider);
  }
}

bool PhysicsWorld::EnsureShape(Collider& collider) {
  const Vector3 scale = collider.transform().lossyScale();
  const Collider::ShapeKey key = collider.shapeKey();
  if (collider.shape_ && key == collider.shapeKey_ && scale == collider.scale_) return false;
  std::unique_ptr<btCollisionShape> old = std::move(collider.shape_);
  collider.shape_ = collider.BuildShape(scale);
  collider.shapeKey_ = key;
  collider.scale_ = scale;
  if (collider.object_) {
    collider.object_->setCollisionShape(collider.shape_.get());
    collider.syncedPosition_ = collider.transform().position() + Vector3::one();
    collider.syncedVersion_ = kUnsynced;
  }
  if (collider.shapedBody_ && old) {
    Rigidbody& body = *collider.shapedBody_;
    body.body_->setCollisionShape(collider.shape_.get());
    body.centerOffset_ = Vector3::Scale(collider.shapeCenter(), scale);
    body.syncedMass_ = -1.0f;
    body.writtenPosition_ = body.writtenPosition_ + Vector3::one();
    body.syncedVersion_ = kUnsynced;
  }
  return true;
}

void PhysicsWorld::SyncCollider(Collider& collider, bool layersChanged) {
  // Most colliders are scenery that never moves: an unchanged transform keeps its scale and
  // pose, and only the shape's own fields can have changed.
  const Transform& transform = collider.transform();
  const bool unchanged = collider.syncedVersion_ == transform.worldVersion();
  if (!unchanged || !collider.shape_ || !(collider.shapeKey() == collider.shapeKey_)) {
    EnsureShape(collider);
  }
  if (collider.syncedTrigger_ != collider.isTrigger ||
      (layersChanged && collider.syncedLayer_ != collider.gameObject().layer())) {
    Readd(collider);
  }
  const bool pushed = collider.syncedVersion_ == transform.worldVersion();
  if (collider.object_ && !pushed) SyncStandalonePose(collider);
  collider.syncedVersion_ = transform.worldVersion();
}

void PhysicsWorld::SyncStandalonePose(Collider& collider) {
  const Vector3 position = collider.transform().position();
  const Quaternion rotation = collider.transform().rotation();
  if (position == collider.syncedPosition_ && rotation == collider.syncedRotation_) return;
  // A forced push has no earlier pose to have moved from.
  const btVector3 motion = collider.syncedVersion_ == kUnsynced
                               ? btVector3(0, 0, 0)
                               : ToBt(position - collider.syncedPosition_);
  collider.syncedPosition_ = position;
  collider.syncedRotation_ = rotation;
  const Vector3 offset = Vector3::Scale(collider.shapeCenter(), collider.scale_);
  collider.object_->setWorldTransform(ShapePose(position, rotation, offset));
  collider.object_->setInterpolationWorldTransform(collider.object_->getWorldTransform());
  UpdateObjectBox(collider, motion);
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
  if (body.isKinematic != body.syncedKinematic_) {
    SyncBodyProperties(body);
    world_->removeRigidBody(body.body_.get());
    AddBody(body);
  }
  SyncBodyProperties(body);
  btRigidBody& rigid = *body.body_;
  const bool unchanged = body.syncedVersion_ == body.transform().worldVersion();
  const Vector3 position = unchanged ? body.writtenPosition_ : body.transform().position();
  const Quaternion rotation = unchanged ? body.writtenRotation_ : body.transform().rotation();
  const bool forced = body.syncedVersion_ == kUnsynced;
  body.syncedVersion_ = body.transform().worldVersion();
  const bool moved = !(position == body.writtenPosition_ && rotation == body.writtenRotation_);
  if (moved) {
    rigid.setWorldTransform(ShapePose(position, rotation, body.centerOffset_));
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    const btVector3 motion = forced ? btVector3(0, 0, 0) : ToBt(position - body.writtenPosition_);
    body.writtenPosition_ = position;
    body.writtenRotation_ = rotation;
    if (body.isKinematic) {
      UpdateLooseBox(rigid, motion);
    } else {
      rigid.activate(true);
      world_->updateSingleAabb(&rigid);
    }
  }
  body.preStepVelocity_ = body.isKinematic ? Vector3::zero() : FromBt(rigid.getLinearVelocity());
}

void PhysicsWorld::SyncBodyProperties(Rigidbody& body) {
  if (body.syncedMass_ == body.mass && body.syncedConstraints_ == body.constraints &&
      body.syncedKinematic_ == body.isKinematic) {
    return;
  }
  btRigidBody& rigid = *body.body_;
  body.syncedMass_ = body.mass;
  body.syncedConstraints_ = body.constraints;
  body.syncedKinematic_ = body.isKinematic;
  if (body.isKinematic) {
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    rigid.setCollisionFlags((rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                            ~btCollisionObject::CF_STATIC_OBJECT);
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = std::max(body.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                          btCollisionObject::CF_STATIC_OBJECT));
    rigid.setMassProps(mass, inertia);
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.activate(true);
  }
  using namespace RigidbodyConstraints;
  rigid.setLinearFactor(
      FreeAxes(body.constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
  rigid.setAngularFactor(
      FreeAxes(body.constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
  rigid.updateInertiaTensor();
}

void PhysicsWorld::WriteBack(Rigidbody& body) {
  btRigidBody& rigid = *body.body_;
  if (body.isKinematic) return;
  const btVector3 spin = rigid.getAngularVelocity();
  const float limit = std::max(body.maxAngularVelocity, 0.0f);
  if (spin.length2() > limit * limit) rigid.setAngularVelocity(spin.normalized() * limit);
  if (!rigid.isActive()) return;
  const btTransform pose = rigid.getWorldTransform() * Offset(body.centerOffset_).inverse();
  Transform& transform = body.transform();
  transform.SetPosition(FromBt(pose.getOrigin()));
  transform.SetRotation(FromBt(pose.getRotation()));
  body.writtenPosition_ = transform.position();
  body.writtenRotation_ = transform.rotation();
}

void PhysicsWorld::SetProjectLayers(const LayerTable& table) { projectLayers() = table; }

void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
  const std::uint32_t bit1 = 1u << layer1;
  const std::uint32_t bit2 = 1u << layer2;
  if (collide) {
    layerCollides_[layer1] |= bit2;
    layerCollides_[layer2] |= bit1;
  } else {
    layerCollides_[layer1] &= ~bit2;
    layerCollides_[layer2] &= ~bit1;
  }
  for (Collider* collider : std::vector<Collider*>(colliders_)) {
    const int layer = collider->gameObject().layer();
    if (layer == layer1 || layer == layer2) Readd(*collider);
  }
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
  return (layerCollides_[layer1] >> layer2) & 1u;
}

void PhysicsWorld::SetPairIgnored(Collider& a, Collider& b, bool ignore) {
  const auto key = PairKey(a, b);
  if (ignore) {
    ignoredPairs_.insert(key);
  } else {
    ignoredPairs_.erase(key);
  }
  if (a.registered_) Readd(a);
}

bool PhysicsWorld::PairIgnored(const Collider& a, const Collider& b) const {
  return ignoredPairs_.contains(PairKey(a, b));
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* objectA,
                              const btCollisionObject* objectB) const {
  const Collider* a = ColliderOf(objectA);
  const Collider* b = ColliderOf(objectB);
  if (!a || !b) return false;
  if (!LayersCollide(a->syncedLayer_, b->syncedLayer_) || a->attached_ == b->attached_) {
    return false;
  }
  const auto movedBySimulation = [](const Collider* c) {
    return c->shapedBody_ && !c->shapedBody_->syncedKinematic_;
  };
  const bool reacts =
      a->syncedTrigger_ || b->syncedTrigger_ || movedBySimulation(a) || movedBySimulation(b);
  // The ignored pairs are a tree look-up, asked last: most pairs fail the cheap tests.
  return reacts && !PairIgnored(*a, *b);
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                       btBroadphaseProxy* b) const {
  if (((a->m_collisionFilterGroup | b->m_collisionFilterGroup) & kReactsGroup) == 0) return false;
  return world->ShouldPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                           static_cast<const btCollisionObject*>(b->m_clientObject));
}

const std::vector<const btCollisionObject*>& PhysicsWorld::ObjectsOnLayer(int layer) {
  RefreshLayerLists();
  return byLayer_[static_cast<unsigned>(layer) & 31u];
}

std::uint32_t PhysicsWorld::QueryTreeLayers() {
  RefreshLayerLists();
  return queryTreeLayers_;
}

void PhysicsWorld::RefreshLayerLists() {
  if (byLayerMembers_ == memberChanges_ && byLayerLayers_ == SceneObject::layerChanges()) return;
  for (auto& list : byLayer_) list.clear();
  const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (const Collider* collider = ColliderOf(objects[i]))
      byLayer_[static_cast<unsigned>(collider->gameObject().layer()) & 31u].push_back(objects[i]);
  }
  queryTreeLayers_ = 0;
  for (const Collider* collider : queryColliders_) {
    const unsigned layer = static_cast<unsigned>(collider->gameObject().layer()) & 31u;
    byLayer_[layer].push_back(collider->object_.get());
    queryTreeLayers_ |= 1u << layer;
  }
  byLayerMembers_ = memberChanges_;
  byLayerLayers_ = SceneObject::layerChanges();
}

bool PhysicsWorld::AabbOf(const Collider& collider, btVector3& min, btVector3& max) const {
  const btCollisionObject* object =
      collider.shapedBody_ ? collider.shapedBody_->body_.get() : collider.object_.get();
  if (!object) return false;
  object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
  return true;
}

Vector3 PhysicsWorld::PreStepVelocity(const Collider& collider) {
  return collider.attached_ ? collider.attached_->preStepVelocity_ : Vector3::zero();
}

void PhysicsWorld::DetachAll() {
  events_.Clear();
  for (Collider* collider : colliders_) {
    RemoveObject(*collider);
    collider->object_.reset();
    collider->shapedBody_ = nullptr;
    collider->attached_ = nullptr;
    collider->registered_ = false;
    collider->stale_ = false;
  }
  for (Rigidbody* body : bodies_) {
    world_->removeRigidBody(body->body_.get());
    body->body_.reset();
    body->emptyShape_.reset();
    body->shape_ = nullptr;
    body->registered_ = false;
    body->stale_ = false;
  }
  colliders_.clear();
  bodies_.clear();
  bodyObjects_.clear();
  staleColliders_.clear();
  staleBodies_.clear();
}

}  // namespace engine
