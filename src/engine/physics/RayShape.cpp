#include "engine/physics/RayShape.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kParallel = 1e-12f;

// Segment o + t d against a box centred at the origin; local space.
bool CastBox(const btVector3& half, const btVector3& o, const btVector3& d, float maxT, float& t,
             btVector3& normal) {
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < kParallel) {
      if (std::abs(o[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > near) {
      near = t1;
      axis = i;
    }
    far = std::min(far, t2);
    if (near > far) return false;
  }
  if (axis < 0 || near <= 0.0f || near > maxT) return false;
  t = near;
  normal = btVector3(0, 0, 0);
  normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return true;
}

// Smallest positive root of |p + t d|^2 = r^2 for a start p outside the sphere.
bool CastSphereAt(const btVector3& p, const btVector3& d, float r, float& t) {
  const float a = d.length2();
  const float b = p.dot(d);
  const float c = p.length2() - r * r;
  const float disc = b * b - a * c;
  if (disc < 0.0f || a < kParallel) return false;
  t = (-b - std::sqrt(disc)) / a;
  return t > 0.0f;
}

btVector3 ClosestOnAxis(const btVector3& p, int up, float halfHeight) {
  btVector3 q(0, 0, 0);
  q[up] = std::clamp(p[up], -halfHeight, halfHeight);
  return q;
}

// Segment against a capsule along axis `up` with caps at +-halfHeight; local space.
bool CastCapsule(float r, float halfHeight, int up, const btVector3& o, const btVector3& d,
                 float maxT, float& t, btVector3& normal) {
  if ((o - ClosestOnAxis(o, up, halfHeight)).length2() <= r * r) return false;
  float best = std::numeric_limits<float>::infinity();
  // The straight side: the distance across the axis reaches r.
  btVector3 oa = o;
  btVector3 da = d;
  oa[up] = 0;
  da[up] = 0;
  float side = 0;
  if (CastSphereAt(oa, da, r, side) && std::abs(o[up] + side * d[up]) <= halfHeight) best = side;
  for (float cap : {-halfHeight, halfHeight}) {
    btVector3 centre(0, 0, 0);
    centre[up] = cap;
    float hit = 0;
    if (CastSphereAt(o - centre, d, r, hit) && hit < best) best = hit;
  }
  if (!(best <= maxT)) return false;
  t = best;
  const btVector3 point = o + d * t;
  normal = (point - ClosestOnAxis(point, up, halfHeight)).normalized();
  return true;
}

// Segment against a box grown by r on every side with rounded edges (the shapes a sphere of
// radius r touches the box from); local space. The grown box is the union of three boxes
// stretched along one axis each and the twelve edges' capsules.
bool CastRoundedBox(const btVector3& half, float r, const btVector3& o, const btVector3& d,
                    float maxT, float& t, btVector3& normal) {
  btVector3 gap(0, 0, 0);
  for (int i = 0; i < 3; ++i) gap[i] = std::max(std::abs(o[i]) - half[i], 0.0f);
  if (gap.length2() <= r * r) return false;
  const btVector3 grown = half + btVector3(r, r, r);
  // A start off a rounded edge can lie inside the grown box or on it; the rounded shape decides
  // then.
  const bool startsInGrown =
      std::abs(o.x()) <= grown.x() && std::abs(o.y()) <= grown.y() && std::abs(o.z()) <= grown.z();
  if (!startsInGrown) {
    if (!CastBox(grown, o, d, maxT, t, normal)) return false;
    const btVector3 entry = o + d * t;
    int outside = 0;
    for (int i = 0; i < 3; ++i) outside += std::abs(entry[i]) > half[i] ? 1 : 0;
    // Entering through a face's flat part: the grown box and the rounded one meet there.
    if (outside <= 1) return true;
  }
  float best = std::numeric_limits<float>::infinity();
  float at = 0;
  btVector3 n;
  const auto keep = [&](bool hit) {
    if (hit && at < best) {
      best = at;
      normal = n;
    }
  };
  for (int axis = 0; axis < 3; ++axis) {
    btVector3 slab = half;
    slab[axis] += r;
    keep(CastBox(slab, o, d, maxT, at, n));
    const int b = (axis + 1) % 3;
    const int c = (axis + 2) % 3;
    for (const float sb : {-1.0f, 1.0f}) {
      for (const float sc : {-1.0f, 1.0f}) {
        btVector3 edge(0, 0, 0);
        edge[b] = sb * half[b];
        edge[c] = sc * half[c];
        keep(CastCapsule(r, half[axis], axis, o - edge, d, maxT, at, n));
      }
    }
  }
  if (!(best <= maxT)) return false;
  t = best;
  return true;
}

// The segment against the object's shape grown by `radius` (0 for a plain ray), in world space.
bool CastGrown(const btCollisionObject& object, float radius, const btVector3& from,
               const btVector3& to, float maxFraction, float& fraction, btVector3& normal) {
  const btTransform& pose = object.getWorldTransform();
  const btVector3 o = pose.invXform(from);
  const btVector3 d = (to - from) * pose.getBasis();
  const btCollisionShape& shape = *object.getCollisionShape();
  btVector3 local;
  bool hit = false;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      hit = radius > 0.0f ? CastRoundedBox(half, radius, o, d, maxFraction, fraction, local)
                          : CastBox(half, o, d, maxFraction, fraction, local);
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float r = static_cast<const btSphereShape&>(shape).getRadius() + radius;
      hit = o.length2() > r * r && CastSphereAt(o, d, r, fraction) && fraction <= maxFraction;
      if (hit) local = (o + d * fraction).normalized();
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      hit = CastCapsule(capsule.getRadius() + radius, capsule.getHalfHeight(), capsule.getUpAxis(),
                        o, d, maxFraction, fraction, local);
      break;
    }
    default:
      return false;
  }
  if (hit) normal = pose.getBasis() * local;
  return hit;
}

}  // namespace

bool RayShape::Handles(const btCollisionObject& object) {
  const int type = object.getCollisionShape()->getShapeType();
  return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
         type == CAPSULE_SHAPE_PROXYTYPE;
}

bool RayShape::Cast(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                    float maxFraction, float& fraction, btVector3& normal) {
  return CastGrown(object, 0.0f, from, to, maxFraction, fraction, normal);
}

bool RayShape::CastSphere(const btCollisionObject& object, float radius, const btVector3& from,
                          const btVector3& to, float maxFraction, float& fraction,
                          btVector3& normal, btVector3& point) {
  if (!CastGrown(object, radius, from, to, maxFraction, fraction, normal)) return false;
  point = from.lerp(to, fraction) - normal * radius;
  return true;
}

}  // namespace engine
