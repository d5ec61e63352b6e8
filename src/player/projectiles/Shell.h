#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "npc/NpcCamp.h"

namespace engine {
class Rigidbody;
class Collision;
}  // namespace engine

class ExplosiveObject;

// The rocket of the rocket launcher: flies straight, explodes where it touches something, and
// vanishes silently once past its end point.
class Shell : public engine::Component {
 public:
  engine::Ref<ExplosiveObject> m_ExplosiveObject;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  float m_Speed = 20.0f;
  engine::Vector3 m_EndPos;

  static void Describe(engine::Fields& f) { f("m_Speed", &Shell::m_Speed); }

  static engine::Ref<Shell> CreateShell(engine::Vector3 startPos, engine::Vector3 endPos,
                                        NpcCamp npcCamp, const std::string& npcName,
                                        const std::string& weaponName, float damage);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
