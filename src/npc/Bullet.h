#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "npc/NpcWeapon.h"

class Npc;

// An NPC's shot in flight: a tracer at 100 m/s that tests the stretch ahead of it each physics
// step and hurts the first player or NPC body part it meets, or marks the scenery. Its first step
// also tests the scenery between the shooter's eye and the muzzle, and a body is hurt only where
// the shooter's eye sees it, so a muzzle poking past a corner cannot shoot through it.
class Bullet : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  static engine::Ref<Bullet> CreateBullet(engine::Vector3 startPos, engine::Vector3 endPos,
                                          engine::Ref<Npc> npc, int damage);

  void FixedUpdate() override;

  // Past the longest sight range a bullet that met nothing is gone.
  static constexpr float kMaxFlight = 1000.0f;

  // Told of every hit on a player or NPC body, with the shooter's eye at the shot; the match
  // runner checks with it that no shot went through scenery.
  static std::function<void(engine::Vector3 eye, const engine::RaycastHit& hit)> bodyHitWatch;

  int m_Damage = 0;
  int m_LayerMask = 0;
  float m_Speed = 100.0f;
  engine::Ref<Npc> m_Npc;
  float m_Flown = 0.0f;

 private:
  // The first hit on the way from the shooter's eye to the muzzle (scenery only), or along this
  // step's stretch from where the bullet is; a body the eye cannot see gives way to the scenery
  // in between.
  bool FindHit(float step, engine::RaycastHit& hit);
  void OnHit(const engine::RaycastHit& hit);
  engine::Vector3 eye_;
  bool eyeTested_ = false;
  // The shooter as it was at the shot; read while its body is alive, kept once it is gone.
  std::string shooterName_;
  NpcWeapon shooterWeapon_ = NpcWeapon::M9;
};
