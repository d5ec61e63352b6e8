#pragma once
#include <utility>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "npc/LiveTransformList.h"
#include "player/ParentLookup.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class FPSPlayer;
class InputControl;
class Npc;

// Turns the first-person view from the look input and the weapon's view climb, and runs the two
// touch helpers: aim assist toward the nearest visible enemy and auto-fire at an enemy under the
// crosshair.
class SmoothMouseLook : public engine::Component {
 public:
  using TransformList = std::vector<engine::Ref<engine::Transform>>;

  static engine::Ref<SmoothMouseLook> Instance;

  engine::Ref<InputControl> InputComponent;
  engine::Ref<engine::SceneObject> playerObj;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  float sensitivity = 4.0f;
  float sensitivityAmt = 4.0f;
  float minimumX = -360.0f;
  float maximumX = 360.0f;
  float minimumY = -85.0f;
  float maximumY = 85.0f;
  float rotationX = 0.0f;
  float rotationY = 0.0f;
  engine::Quaternion xQuaternion;
  engine::Quaternion yQuaternion;
  float inputY = 0.0f;
  float horizontalDelta = 0.0f;
  float playerMovedTime = 0.0f;
  engine::Quaternion originalRotation;
  engine::Ref<engine::Transform> myTransform;
  float recoilX = 0.0f;
  float recoilY = 0.0f;
  bool dzAiming = false;
  bool invertVerticalLook = false;
  bool thirdPerson = false;
  float additionalY = 0.0f;
  float m_SearchInterval = 0.4f;
  float m_CurInterval = 0.0f;
  engine::Ref<engine::Transform> m_AniTarget;
  engine::Ref<engine::Transform> m_AniBody;
  int m_EnemyLayerMask = 0;
  float m_PlayerRange = 50.0f;
  float m_AutoShootInterval = 0.1f;
  float m_CurAutoShootInterval = 0.0f;
  engine::Vector3 SniperPos;
  float m_FireDelay = 0.0f;

  static void Describe(engine::Fields& f);

  // Keeps a live view of the list: the mode manager goes on adding and removing NPCs in it.
  void SetNpcList(LiveTransformList npcList, int layerMask);
  // The list aimed at while its owner lives, else null.
  const TransformList* NpcList() const { return npcList_.lock().get(); }
  void SetNpcList(LiveTransformList npcList) { npcList_ = std::move(npcList); }
  bool HasEnemy() const { return m_HasEnemy; }
  // Colours the HUD crosshair unless the match is over, then stores.
  void SetHasEnemy(bool value);
  void StopFire();
  // The remainder of angle / 360 (sign kept), limited to [min, max].
  static float ClampAngle(float angle, float min, float max);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The climb the view was last turned with.
  float viewRecoilX_ = 0.0f;
  float viewRecoilY_ = 0.0f;
  void AutoFireProbe();
  bool FireOnEnemy() const;
  void AimAssist();
  void SelectAimTarget();
  void SniperSelectAimTarget();
  // The nearest qualifying candidate of the list, or none.
  engine::Ref<engine::Transform> NearestCandidate() const;
  bool Qualifies(engine::Transform& candidate, float& sqrDistance) const;
  bool BlockedOrDead(engine::Transform& target) const;
  void IntegrateLook();
  engine::Sequence StopFireLater();
  // A live NPC on the ray's hit, when the hit is not cover.
  Npc* LiveNpc(const engine::Transform* hitTransform, int hitLayer);

  LiveTransformList npcList_;
  // The body under the crosshair, asked of the probe's hit every frame.
  ParentLookup<Npc> hitNpc_;
  bool m_HasEnemy = false;
};
