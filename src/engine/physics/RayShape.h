#pragma once
#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace engine {

// Closed-form ray tests for boxes, spheres and capsules, several times faster than Bullet's
// general convex test. A ray that starts inside a shape does not hit it.
class RayShape {
 public:
  static bool Handles(const btCollisionObject& object);
  // The segment from..to; fraction in (0, maxFraction], normal in world space.
  static bool Cast(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                   float maxFraction, float& fraction, btVector3& normal);
};

}  // namespace engine
