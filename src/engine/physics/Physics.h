#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

// One layer of the project's collision settings: the layers it collides with.
struct LayerCollisions {
  int layer = 0;
  int mask = 0;
};

// The physics world's settings and queries. Layer masks have bit i set for layer i; queries
// see colliders where the latest physics step (or SyncTransforms) left them, and never hit a
// collider their start lies inside.
class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = AllLayers;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
  static inline bool queriesHitTriggers = true;

  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first, one per collider.
  static std::vector<RaycastHit> RaycastAll(
      Vector3 origin, Vector3 direction, float maxDistance = Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit,
                       int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A capsule with cap centres point1 and point2 swept along direction.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance = Infinity,
                          int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching the sphere, each once.
  static std::vector<Ref<Collider>> OverlapSphere(
      Vector3 position, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckCapsule(Vector3 start, Vector3 end, float radius,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The project's settings, which every physics world starts from: each listed layer collides
  // only with its mask's layers (and the unlisted ones with all). Like the layer names, the game
  // sets them once; they are not part of the state tests reset.
  static void SetProjectLayerCollisions(std::span<const LayerCollisions> layers);
  // Layers 0..31; a pair set to ignore never collides nor triggers.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);
  // Moves static and kinematic colliders to their transforms now instead of at the next step.
  static void SyncTransforms();
};

}  // namespace engine
