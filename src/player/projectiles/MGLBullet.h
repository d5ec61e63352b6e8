#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

class ExplosiveObject;

// A launched grenade of the player: turns with its flight and explodes on contact.
class MGLBullet : public engine::Component {
 public:
  engine::Ref<ExplosiveObject> m_ExplosiveObject;
  engine::Ref<engine::Rigidbody> m_Rigidbody;

  static void Describe(engine::Fields&) {}

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
