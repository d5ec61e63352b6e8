#pragma once
#include "npc/Npc.h"

// The zombie mode's red side: no weapon, hunts a random human, bites within 2 m, groans, and gets
// a periodic buff (speed for kinds 0 and 2, invulnerability for kind 1).
class ZombieNpc : public Npc {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void SwitchAni() override;
  void SwitchForward() override;
  void SetAtkEnemy() override;
  void SwitchAtkEnemy(engine::Ref<engine::Transform> target) override;
  bool CanAtk() override;
  void Die(engine::Vector3 StrikeDir, engine::Ref<engine::Rigidbody> hitBody) override;

  float m_GroanCd = 0.0f;
  float atkIndex = 0.0f;
  int zombieID = 0;
  float m_BuffCd = 0.0f;
  float m_BuffTime = 0.0f;
  float m_BuffMaxTime = 0.0f;
  engine::Ref<engine::Transform> m_BuffEf;

 private:
  bool HasBloodBuff() const { return zombieID == 1; }
  void GroanStep();
  void BuffStep();
};
