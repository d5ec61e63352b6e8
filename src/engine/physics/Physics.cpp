#include "engine/physics/Physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// Registered here rather than next to each class: scenes often name colliders that no code
// mentions, and this file is linked by anything that queries the world.
ENGINE_COMPONENT(engine::BoxCollider)
ENGINE_COMPONENT(engine::SphereCollider)
ENGINE_COMPONENT(engine::CapsuleCollider)
ENGINE_COMPONENT(engine::MeshCollider)
ENGINE_COMPONENT(engine::Rigidbody)

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Queries stop here: far beyond any map, and short enough to keep hit distances precise.
constexpr float kLongestQuery = 1.0e5f;
// Hits at the very start of a ray or cast are colliders the start lies inside.
constexpr float kStartFraction = 1.0e-6f;
// Overlap points farther apart than this do not touch.
constexpr float kOverlapDistance = 1.0e-3f;

struct Filter {
  int layerMask;
  bool hitTriggers;

  Filter(int mask, QueryTriggerInteraction triggers)
      : layerMask(mask),
        hitTriggers(triggers == QueryTriggerInteraction::UseGlobal
                        ? Physics::queriesHitTriggers
                        : triggers == QueryTriggerInteraction::Collide) {}

  bool Accepts(const btBroadphaseProxy* proxy) const {
    return Accepts(
        PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
  }
  bool Accepts(const Collider* collider) const {
    if (!collider) return false;
    const unsigned layer = static_cast<unsigned>(collider->gameObject().layer()) & 31u;
    if (((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) return false;
    return hitTriggers || !collider->isTrigger;
  }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  Filter filter;
  ClosestRay(const btVector3& from, const btVector3& to, Filter f)
      : ClosestRayResultCallback(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    if (result.m_hitFraction <= kStartFraction) return m_closestHitFraction;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }
};

// Reused by every ray, so a query allocates nothing for its walk.
std::vector<const btDbvtNode*>& RayStack() {
  static std::vector<const btDbvtNode*> stack;
  return stack;
}

// Walks the broadphase along a ray and tests each accepted collider: boxes, spheres and
// capsules in closed form, anything else (meshes) through Bullet.
struct RayVisitor : btBroadphaseRayCallback {
  struct Found {
    const btCollisionObject* object;
    float fraction;
    btVector3 point;
    btVector3 normal;
  };

  btVector3 from;
  btVector3 to;
  Filter filter;
  bool keepAll;
  // Whether anything is hit, not what: the first hit settles it.
  bool anyHit = false;
  std::vector<Found> found;

  RayVisitor(const btVector3& start, const btVector3& end, Filter f, bool all)
      : from(start), to(end), filter(f), keepAll(all) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = direction.dot(to - from);
  }

  float limit() const { return keepAll || found.empty() ? 1.0f : found.front().fraction; }
  // Whether the walk may stop: a yes-or-no ray is settled by its first hit.
  bool settled() const { return anyHit && !found.empty(); }

  bool process(const btBroadphaseProxy* proxy) override {
    if (anyHit && !found.empty()) return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!filter.Accepts(PhysicsWorld::ColliderOf(object))) return true;
    if (RayShape::Handles(*object)) {
      float fraction = 0;
      btVector3 normal;
      if (RayShape::Cast(*object, from, to, limit(), fraction, normal)) {
        Add({object, fraction, from.lerp(to, fraction), normal});
      }
      return true;
    }
    ClosestRay single(from, to, filter);
    single.m_closestHitFraction = limit();
    btCollisionWorld::rayTestSingle(
        btTransform(btQuaternion::getIdentity(), from),
        btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(object),
        object->getCollisionShape(), object->getWorldTransform(), single);
    if (single.hasHit()) {
      Add({object, single.m_closestHitFraction, single.m_hitPointWorld, single.m_hitNormalWorld});
    }
    return true;
  }

  void Add(const Found& hit) {
    if (keepAll || found.empty()) {
      found.push_back(hit);
    } else if (hit.fraction < found.front().fraction) {
      found.front() = hit;
    }
  }
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  Filter filter;
  ClosestSweep(const btVector3& from, const btVector3& to, Filter f)
      : ClosestConvexResultCallback(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    if (result.m_hitFraction <= kStartFraction) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Filter filter;
  const btCollisionObject* probe;
  bool stopAtFirst;
  std::vector<Ref<Collider>> found;
  Overlaps(const btCollisionObject* p, Filter f, bool first)
      : filter(f), probe(p), stopAtFirst(first) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !(stopAtFirst && !found.empty()) && filter.Accepts(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > kOverlapDistance) return 0;
    const btCollisionObject* other =
        a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    Ref<Collider> collider(PhysicsWorld::ColliderOf(other));
    if (collider && std::find(found.begin(), found.end(), collider) == found.end()) {
      found.push_back(collider);
    }
    return 0;
  }
};

// Bullet's own walk visits every box along the whole ray. This one visits in the same order
// (both trees, the second child first) but skips the boxes that start beyond the nearest hit
// found so far (`limit`, a share of the ray's length), and stops once `settled`. A swept shape
// grows every box by its own extent about its centre.
template <class Settled, class Limit, class Process>
void WalkTree(btBroadphaseInterface& broadphase, const btBroadphaseRayCallback& ray,
              const btVector3& origin, const btVector3& growMin, const btVector3& growMax,
              Settled settled, Limit limit, Process process) {
  auto& tree = static_cast<btDbvtBroadphase&>(broadphase);
  // A box is skipped only when it starts clearly past the nearest hit, so rounding in the box
  // test never drops a collider the nearest hit lies in.
  constexpr float kSlack = 1.0e-3f;
  const float length = ray.m_lambda_max;
  std::vector<const btDbvtNode*>& stack = RayStack();
  for (btDbvt& set : tree.m_sets) {
    if (!set.m_root) continue;
    stack.clear();
    stack.push_back(set.m_root);
    while (!stack.empty()) {
      if (settled()) return;
      const btDbvtNode* node = stack.back();
      stack.pop_back();
      const btVector3 bounds[2] = {node->volume.Mins() - growMax, node->volume.Maxs() - growMin};
      const float reach = std::min(length, limit() * length + kSlack);
      btScalar entry = 1.0f;
      if (!btRayAabb2(origin, ray.m_rayDirectionInverse, ray.m_signs, bounds, entry, 0.0f, reach)) {
        continue;
      }
      if (node->isinternal()) {
        // Tree nodes lie scattered in memory: both children are asked for now, so the one
        // tested second has arrived by the time the walk gets back to it.
        __builtin_prefetch(node->childs[0]);
        __builtin_prefetch(node->childs[1]);
        stack.push_back(node->childs[0]);
        stack.push_back(node->childs[1]);
      } else {
        process(static_cast<const btBroadphaseProxy*>(node->data));
      }
    }
  }
}

void WalkRay(btBroadphaseInterface& broadphase, RayVisitor& ray) {
  const btVector3 none(0, 0, 0);
  WalkTree(
      broadphase, ray, ray.from, none, none, [&] { return ray.settled(); },
      [&] { return ray.limit(); }, [&](const btBroadphaseProxy* proxy) { ray.process(proxy); });
}

// A yes-or-no ray against a few layers tests their objects one by one, with the same box and
// shape tests as the walk: sight lines cross crowds of bodies on other layers, which the walk
// would visit box by box. False when the layers hold too many objects for that to pay.
bool WalkLayers(PhysicsWorld& world, RayVisitor& ray, int layerMask) {
  constexpr std::size_t kMostObjects = 96;
  const auto onMask = [layerMask](int layer) {
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
  };
  std::size_t count = 0;
  for (int layer = 0; layer < 32; ++layer) {
    if (onMask(layer)) count += world.ObjectsOnLayer(layer).size();
  }
  if (count > kMostObjects) return false;
  const float length = ray.m_lambda_max;
  // Boxes clearly apart from the segment's own box cannot meet it: a few comparisons each
  // instead of the slab test.
  constexpr float kApart = 0.01f;
  const btVector3 slack(kApart, kApart, kApart);
  btVector3 low = ray.from;
  btVector3 high = ray.from;
  low.setMin(ray.to);
  high.setMax(ray.to);
  low -= slack;
  high += slack;
  for (int layer = 0; layer < 32 && !ray.settled(); ++layer) {
    if (!onMask(layer)) continue;
    for (const btCollisionObject* object : world.ObjectsOnLayer(layer)) {
      const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
      if (!proxy || !proxy->leaf) continue;
      const btVector3 bounds[2] = {proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs()};
      if (!TestAabbAgainstAabb2(low, high, bounds[0], bounds[1])) continue;
      btScalar entry = 1.0f;
      if (!btRayAabb2(ray.from, ray.m_rayDirectionInverse, ray.m_signs, bounds, entry, 0.0f,
                      length)) {
        continue;
      }
      ray.process(proxy);
      if (ray.settled()) return true;
    }
  }
  return true;
}

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  Collider* collider = PhysicsWorld::ColliderOf(object);
  hit.point = FromBt(point);
  hit.normal = FromBt(normal.fuzzyZero() ? normal : normal.normalized());
  hit.distance = distance;
  hit.collider = Ref<Collider>(collider);
  hit.rigidbody = collider->attachedRigidbody();
  hit.transform = Ref<Transform>(collider->transform());
  return hit;
}

// The ray's length, or 0 when it cannot hit anything.
float QueryLength(Vector3 direction, float maxDistance) {
  if (direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0.0f)) return 0.0f;
  return std::min(maxDistance, kLongestQuery);
}

btCollisionWorld& PreparedWorld() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Prepare();
  return world.collisionWorld();
}

// Whether the hit boxes' tree holds anything on the filter's layers: sight lines and ground
// probes on scenery layers need not walk a crowd's limbs.
bool SearchesQueryTree(const Filter& filter) {
  return (static_cast<std::uint32_t>(filter.layerMask) & PhysicsWorld::Get().QueryTreeLayers()) !=
         0;
}

// The world's trees, then the hit boxes' own.
void WalkAll(RayVisitor& ray) {
  WalkRay(*PreparedWorld().getBroadphase(), ray);
  if (!ray.settled() && SearchesQueryTree(ray.filter)) {
    WalkRay(PhysicsWorld::Get().queryTree(), ray);
  }
}

// Sweeps a shape through a tree the way Bullet sweeps the world: the same boxes in the same
// order (both sets, the second child first) and the same test per collider, but boxes the
// shape only reaches beyond the nearest hit so far are skipped instead of tested.
struct ShapeSweep : btBroadphaseRayCallback {
  const btConvexShape& shape;
  btTransform from;
  btTransform to;
  btCollisionWorld::ConvexResultCallback& result;
  // The shape's own box about its centre, turning included: tree boxes grow by it.
  btVector3 shapeMin;
  btVector3 shapeMax;

  ShapeSweep(const btConvexShape& s, const btTransform& start, const btTransform& end,
             btCollisionWorld::ConvexResultCallback& callback)
      : shape(s), from(start), to(end), result(callback) {
    const btVector3 span = to.getOrigin() - from.getOrigin();
    const btVector3 direction = span.fuzzyZero() ? btVector3(0, 0, 0) : span.normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = direction.dot(span);
    btVector3 linear;
    btVector3 angular;
    btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
    btTransform turn;
    turn.setIdentity();
    turn.setRotation(from.getRotation());
    shape.calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.0f, shapeMin, shapeMax);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result.needsCollision(object->getBroadphaseHandle())) return true;
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE && RayShape::Handles(*object)) {
      SweepSphere(*object);
      return true;
    }
    btCollisionWorld::objectQuerySingle(&shape, from, to, object, object->getCollisionShape(),
                                        object->getWorldTransform(), result, 0.0f);
    return true;
  }

  // The ground check's sweep meets boxes every step; Bullet's iterative convex cast costs it
  // several times the closed form.
  void SweepSphere(const btCollisionObject& object) {
    const float radius = static_cast<const btSphereShape&>(shape).getRadius();
    float fraction = 0;
    btVector3 normal;
    btVector3 point;
    if (!RayShape::CastSphere(object, radius, from.getOrigin(), to.getOrigin(),
                              result.m_closestHitFraction, fraction, normal, point) ||
        !(fraction < result.m_closestHitFraction)) {
      return;
    }
    btCollisionWorld::LocalConvexResult hit(&object, nullptr, normal, point, fraction);
    result.addSingleResult(hit, true);
  }

  void Run(btBroadphaseInterface& broadphase) {
    WalkTree(
        broadphase, *this, from.getOrigin(), shapeMin, shapeMax,
        [&] { return result.m_closestHitFraction == 0.0f; },
        [&] { return result.m_closestHitFraction; },
        [&](const btBroadphaseProxy* proxy) { process(proxy); });
  }
};

bool Sweep(const btConvexShape& shape, const btQuaternion& orientation, Vector3 origin,
           Vector3 direction, RaycastHit& hit, float maxDistance, Filter filter) {
  const float length = QueryLength(direction, maxDistance);
  if (length <= 0.0f) return false;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction.normalized() * length);
  ClosestSweep sweep(from, to, filter);
  ShapeSweep walk(shape, btTransform(orientation, from), btTransform(orientation, to), sweep);
  walk.Run(*PreparedWorld().getBroadphase());
  if (SearchesQueryTree(filter)) walk.Run(PhysicsWorld::Get().queryTree());
  if (!sweep.hasHit()) return false;
  hit = MakeHit(sweep.m_hitCollisionObject, sweep.m_hitPointWorld, sweep.m_hitNormalWorld,
                sweep.m_closestHitFraction * length);
  return true;
}

std::vector<Ref<Collider>> Overlap(const btCollisionShape& shape, const btTransform& pose,
                                   Filter filter, bool stopAtFirst) {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(pose);
  Overlaps overlaps(&probe, filter, stopAtFirst);
  PreparedWorld().contactTest(&probe, overlaps);
  return std::move(overlaps.found);
}

// A capsule between two cap centres, as Bullet's upright capsule and its turn.
struct CapsuleBetween {
  btCapsuleShape shape;
  btQuaternion orientation;
  Vector3 middle;

  CapsuleBetween(Vector3 a, Vector3 b, float radius)
      : shape(std::max(radius, 0.0f), Vector3::Distance(a, b)),
        orientation(ToBt(Quaternion::FromToRotation(Vector3::up(), b - a))),
        middle((a + b) * 0.5f) {
    if ((b - a).sqrMagnitude() < 1e-12f) orientation = btQuaternion::getIdentity();
  }
};

void CheckLayer(int layer) {
  if (layer < 0 || layer > 31) {
    throw EngineError("physics layer " + std::to_string(layer) + " is outside 0..31");
  }
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  const float length = QueryLength(direction, maxDistance);
  if (length <= 0.0f) return false;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction.normalized() * length);
  RayVisitor ray(from, to, Filter(layerMask, triggers), false);
  WalkAll(ray);
  if (ray.found.empty()) return false;
  const RayVisitor::Found& nearest = ray.found.front();
  hit = MakeHit(nearest.object, nearest.point, nearest.normal, nearest.fraction * length);
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  const float length = QueryLength(direction, maxDistance);
  if (length <= 0.0f) return hits;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction.normalized() * length);
  RayVisitor rays(from, to, Filter(layerMask, triggers), true);
  WalkAll(rays);
  for (const RayVisitor::Found& found : rays.found) {
    hits.push_back(MakeHit(found.object, found.point, found.normal, found.fraction * length));
  }
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
  const Vector3 span = end - start;
  return Raycast(start, span, hit, span.magnitude(), layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask,
                       QueryTriggerInteraction triggers) {
  // The same segment as the closest-hit form, so both agree on whether it is blocked.
  const Vector3 span = end - start;
  const float length = QueryLength(span, span.magnitude());
  if (length <= 0.0f) return false;
  const btVector3 from = ToBt(start);
  const btVector3 to = ToBt(start + span.normalized() * length);
  RayVisitor ray(from, to, Filter(layerMask, triggers), false);
  ray.anyHit = true;
  PreparedWorld();
  if (!WalkLayers(PhysicsWorld::Get(), ray, layerMask)) WalkAll(ray);
  return !ray.found.empty();
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  const btSphereShape sphere(std::max(radius, 0.0f));
  return Sweep(sphere, btQuaternion::getIdentity(), origin, direction, hit, maxDistance,
               Filter(layerMask, triggers));
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
  const CapsuleBetween capsule(point1, point2, radius);
  return Sweep(capsule.shape, capsule.orientation, capsule.middle, direction, hit, maxDistance,
               Filter(layerMask, triggers));
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
  btSphereShape sphere(std::max(radius, 0.0f));
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                 Filter(layerMask, triggers), false);
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
  btSphereShape sphere(std::max(radius, 0.0f));
  return !Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                  Filter(layerMask, triggers), true)
              .empty();
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
  const CapsuleBetween capsule(start, end, radius);
  return !Overlap(capsule.shape, btTransform(capsule.orientation, ToBt(capsule.middle)),
                  Filter(layerMask, triggers), true)
              .empty();
}

void Physics::SetProjectLayerCollisions(std::span<const LayerCollisions> layers) {
  PhysicsWorld::LayerTable table;
  table.fill(~0u);
  for (const LayerCollisions& entry : layers) {
    CheckLayer(entry.layer);
    for (int other = 0; other < 32; ++other) {
      if ((static_cast<unsigned>(entry.mask) >> other) & 1u) continue;
      table[entry.layer] &= ~(1u << other);
      table[other] &= ~(1u << entry.layer);
    }
  }
  PhysicsWorld::SetProjectLayers(table);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
  PhysicsWorld::Get().SetPairIgnored(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
  return PhysicsWorld::Get().PairIgnored(collider1, collider2);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

}  // namespace engine
