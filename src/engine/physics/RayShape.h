#pragma once
#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace engine {

// Closed-form ray and sphere-sweep tests for boxes, spheres and capsules, several times faster
// than Bullet's general convex tests. A ray that starts inside a shape does not hit it.
class RayShape {
 public:
  static bool Handles(const btCollisionObject& object);
  // The segment from..to; fraction in (0, maxFraction], normal in world space.
  static bool Cast(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                   float maxFraction, float& fraction, btVector3& normal);
  // A sphere of `radius` swept along the segment, as a ray against the shape grown by the radius:
  // where it first touches, the normal from the shape towards the sphere and the touched point
  // on the shape. A sphere that starts touching the shape does not hit it.
  static bool CastSphere(const btCollisionObject& object, float radius, const btVector3& from,
                         const btVector3& to, float maxFraction, float& fraction, btVector3& normal,
                         btVector3& point);
};

}  // namespace engine
