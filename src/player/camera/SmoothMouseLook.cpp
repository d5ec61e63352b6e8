/*
 * Turns the view once per frame from look input, weapon climb and aim assist, and holds the
 * trigger briefly when an enemy is under the crosshair. Update fixes the order: scope timer,
 * auto-fire probe, aim assist, manual look. The assist turns the transform and reads the result
 * back into rotationX and rotationY; IntegrateLook builds the next rotation from those angles, so
 * the assist has to run first. The probe acts on the weapon through fireHold on the InputControl.
 * The NPC list is owned elsewhere and locked for the length of a search.
 */
#include "player/camera/SmoothMouseLook.h"

#include <cmath>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "hud/GamePanelMediator.h"
#include "npc/AIConfig.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "profile/SettingProxy.h"
#include "sdk/Expand.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(SmoothMouseLook)

using engine::Quaternion;
using engine::Ref;
using engine::Time;
using engine::Transform;
using engine::Vector3;

engine::Ref<SmoothMouseLook> SmoothMouseLook::Instance;

namespace {

// The comma expression exists for its side effect: the reset is registered during static
// initialisation, and the constant itself just becomes true.
const bool kInstanceResets =
    (engine::StaticState::Register([] { SmoothMouseLook::Instance = {}; }), true);

// Degrees to either side of the view's forward axis, so the search cone is 60 degrees wide.
constexpr float kMaxAssistAngle = 30.0f;

bool IsSniper(const FPSPlayer& player) {
  return player.WeaponBehaviorComponent &&
         player.WeaponBehaviorComponent->WeaponType == QM01::WeaponType::Sniper;
}

Ref<Transform> Neck(Transform& target) { return Expand::FindAllChild(target, "Bip001 Neck"); }

}  // namespace

void SmoothMouseLook::Describe(engine::Fields& f) {
  f("sensitivity", &SmoothMouseLook::sensitivity);
  f("minimumY", &SmoothMouseLook::minimumY);
  f("maximumY", &SmoothMouseLook::maximumY);
  f("invertVerticalLook", &SmoothMouseLook::invertVerticalLook);
}

void SmoothMouseLook::SetNpcList(LiveTransformList npcList, int layerMask) {
  npcList_ = std::move(npcList);
  m_EnemyLayerMask = layerMask;
}

void SmoothMouseLook::SetHasEnemy(bool value) {
  if (!QM01::MatchState::Current().IsGameOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan()) hud->ChangeStarColor(value);
  m_HasEnemy = value;
}

void SmoothMouseLook::StopFire() {
  if (InputComponent) InputComponent->fireHold = false;
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
  // fmod keeps the sign: 370 becomes 10 and -370 becomes -10. With limits of -360 and 360 the
  // clamp changes nothing and the angle simply wraps.
  return engine::Mathf::Clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::Awake() { Instance = Ref<SmoothMouseLook>(*this); }

void SmoothMouseLook::OnDestroy() {
  // If another component has taken over Instance since, it must stay registered.
  if (Instance.get() == this) Instance = {};
}

void SmoothMouseLook::Start() {
  myTransform = Ref<Transform>(transform());
  if (FPSPlayer::Instance) {
    FPSPlayerComponent = FPSPlayer::Instance;
    playerObj = Ref<engine::SceneObject>(FPSPlayer::Instance->gameObject());
    InputComponent = playerObj->GetComponent<InputControl>();
  }
  // Covers both a missing player and a player object without an InputControl of its own.
  if (!InputComponent) InputComponent = InputControl::Instance;
  // Physics must not turn the body, since this component sets the rotation itself.
  if (auto body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
  const Vector3 parent =
      transform().parent() ? transform().parent()->eulerAngles() : Vector3::zero();
  // The parent's roll is dropped, so the base that look angles are applied to is level from side
  // to side.
  originalRotation = Quaternion::Euler(Vector3{parent.x, parent.y, 0.0f});
  sensitivityAmt = sensitivity;
  // AimAssist subtracts this starting yaw when it converts the world yaw back into rotationX.
  additionalY = transform().eulerAngles().y;
}

void SmoothMouseLook::Update() {
  FPSPlayer* player = FPSPlayerComponent.get();
  // AimAssist and FireOnEnemy dereference FPSPlayerComponent unchecked and rely on this test.
  if (QM01::MatchState::Current().IsGameOver() || !player || !player->WeaponBehaviorComponent)
    return;
  // Counts seconds with the sight up and restarts from 0 when it goes down; FireOnEnemy wants 0.3
  // of them from a sniper.
  m_FireDelay = player->IsShowSight() ? m_FireDelay + Time::deltaTime() : 0.0f;
  if (Time::time() - m_CurAutoShootInterval >= m_AutoShootInterval) AutoFireProbe();
  AimAssist();
  // A paused game takes no manual look or climb, though the probe and the assist above have
  // already had their turn.
  if (Time::timeScale() <= 0.0f || Time::smoothDeltaTime() <= 0.0f) return;
  IntegrateLook();
}

Npc* SmoothMouseLook::LiveNpc(const Transform* hitTransform, int hitLayer) {
  // A hit on the world layer is cover, so no NPC is looked up for it.
  if (!hitTransform || hitLayer == GameLayers::World) return nullptr;
  // A hit collider is enabled on an active object, as the lookup needs.
  const Ref<Npc> npc = hitNpc_.Get(*hitTransform, [hitTransform] {
    return hitTransform->gameObject().GetComponentInParent<Npc>();
  });
  return npc && npc->Hp() >= 1 ? npc.get() : nullptr;
}

// A sniper ignores the AutoShot setting and takes the second path; other weapons need the setting
// but no zoom.
bool SmoothMouseLook::FireOnEnemy() const {
  const FPSPlayer& player = *FPSPlayerComponent;
  if (QM01::SettingProxy::Instance().Setting().AutoShot() && !IsSniper(player)) return true;
  // A scoped sniper fires by itself once the scope has settled, whatever the setting.
  return player.zoomed && IsSniper(player) &&
         QM01::GameInfoProxy::Instance().GameMode != ::GameMode::MountainSnipe &&
         m_FireDelay >= 0.3f;
}

// Casts a wide ray to find what is really in view, and a second ray on the enemy layers when the
// first cannot answer for them.
void SmoothMouseLook::AutoFireProbe() {
  const Vector3 from = transform().position();
  const Vector3 along = transform().forward();
  engine::RaycastHit seen;
  const bool sees =
      engine::Physics::Raycast(from, along, seen, m_PlayerRange, GameLayers::BodiesAndWorldMask) &&
      seen.collider;
  const int seenLayer = sees ? seen.collider->gameObject().layer() : 0;
  Npc* const shown = sees ? LiveNpc(&seen.collider->transform(), seenLayer) : nullptr;
  Npc* enemy = nullptr;
  // The enemy layers are some of the bodies-and-scenery ones: then the wider ray's nearest hit,
  // when it is on an enemy layer (or when there is none), is the enemy ray's answer too.
  const bool narrower = (m_EnemyLayerMask & ~GameLayers::BodiesAndWorldMask) == 0;
  // Picks the layer's bit out of the mask: layer 9 with mask 0x200 gives 1. The & 31 keeps the
  // shift count within the width of an int.
  const bool seenIsEnemyLayer = sees && ((m_EnemyLayerMask >> (seenLayer & 31)) & 1) != 0;
  if (narrower && (!sees || seenIsEnemyLayer)) {
    enemy = shown;
  } else {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, along, hit, m_PlayerRange, m_EnemyLayerMask) && hit.collider)
      enemy = LiveNpc(&hit.collider->transform(), hit.collider->gameObject().layer());
  }
  if (enemy) {
    if (FireOnEnemy() && InputComponent) {
      // The hold is released about 0.02 s later while probes are at least 0.1 s apart, so a steady
      // target produces pulses, not one long hold.
      InputComponent->fireHold = true;
      StartSequence("StopFire", StopFireLater());
    }
    SetHasEnemy(true);
  } else {
    // With fireTouch set the hold is left alone, so having no enemy in view does not cut it short.
    if (InputComponent && !InputComponent->fireTouch) InputComponent->fireHold = false;
    SetHasEnemy(false);
  }
  // The health display follows the wide ray, so it also appears for a live NPC outside the enemy
  // layers.
  if (shown) shown->ShowHp();
  m_CurAutoShootInterval = Time::time();
}

engine::Sequence SmoothMouseLook::StopFireLater() {
  co_await engine::WaitSeconds(0.02f);
  StopFire();
}

void SmoothMouseLook::AimAssist() {
  const FPSPlayer& player = *FPSPlayerComponent;
  // Any look input switches the assist off, and so does a missing InputComponent.
  const bool still =
      InputComponent && InputComponent->lookX == 0.0f && InputComponent->lookY == 0.0f;
  // No lock while parachuting: the drop is steered, not aimed.
  if (player.isLanding || !QM01::SettingProxy::Instance().Setting().AutomaticLocking() || !still) {
    // Restamping here makes SelectAimTarget wait a full m_SearchInterval after the last look input
    // before it searches.
    m_CurInterval = Time::time();
    m_AniTarget = {};
    m_AniBody = {};
    return;
  }
  bool aiming = false;
  Vector3 aim;
  float rate = 0.0f;
  if (IsSniper(player)) {
    if (player.IsShowSight()) {
      SniperSelectAimTarget();
      aiming = static_cast<bool>(m_AniTarget);
      aim = SniperPos;
      rate = 20.0f;
    }
  } else {
    SelectAimTarget();
    // A target without a neck bone is not turned to here; the sniper branch falls back to its root
    // instead.
    if (m_AniBody) {
      aiming = true;
      aim = m_AniBody->position() - Vector3{0.0f, 0.15f, 0.0f};
      rate = 10.0f;
    }
  }
  if (aiming) {
    const Quaternion toward = Quaternion::LookRotation(aim - transform().position(), Vector3::up());
    // Covers a share of the remaining angle per frame, so the turn eases in: at 60 frames per
    // second a rate of 10 gives about 0.17, and 20 about 0.33.
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), toward, rate * Time::deltaTime()));
  }
  // Manual look carries on from wherever the assist left the view. The view holds the climb it
  // was last turned with on top of the look angles, so that climb comes off what is read back;
  // kept in, the next step would add it a second time and the view would jump by it.
  const Vector3 e = transform().eulerAngles();
  rotationX = e.y - additionalY - viewRecoilX_;
  // Euler pitch runs 0 to 360 with down positive, while rotationY is positive upward. A pitch of
  // 350 becomes -10, then 10, and a climb of 2 leaves 8.
  rotationY = -(e.x > 180.0f ? e.x - 360.0f : e.x) - viewRecoilY_;
}

// sqrDistance is meaningful to the caller only when this returns true; a candidate rejected for
// its health leaves it untouched.
bool SmoothMouseLook::Qualifies(Transform& candidate, float& sqrDistance) const {
  Ref<Npc> npc = candidate.gameObject().GetComponent<Npc>();
  if (!npc || npc->Hp() < 1) return false;
  const Vector3 from = transform().position();
  const Vector3 aimPoint = candidate.position() + Vector3{0.0f, AIConfig::CharacterHight, 0.0f};
  const Vector3 toAim = aimPoint - from;
  sqrDistance = toAim.sqrMagnitude();
  // Squared values are compared to avoid a root: a range of 50 means 2500.
  if (sqrDistance > m_PlayerRange * m_PlayerRange) return false;
  const Vector3 forward = transform().forward();
  // A vector of almost no length has no usable direction, so the angle test is skipped for it.
  const bool degenerate = forward.sqrMagnitude() < 1e-30f || sqrDistance < 1e-30f;
  if (!degenerate && Vector3::Angle(forward, toAim) > kMaxAssistAngle) return false;
  // The physics query comes last, so it is spent only on candidates that passed the cheaper tests.
  return !engine::Physics::Linecast(from, aimPoint, GameLayers::WorldMask);
}

Ref<Transform> SmoothMouseLook::NearestCandidate() const {
  Ref<Transform> best;
  // The locked pointer keeps the list alive during the loop; if its owner is gone there is no
  // candidate.
  const auto candidates = npcList_.lock();
  if (!candidates) return best;
  const Vector3 from = transform().position();
  for (const Ref<Transform>& candidate : *candidates) {
    float sqrDistance = 0.0f;
    if (!candidate || !Qualifies(*candidate, sqrDistance)) continue;
    // The held choice is measured to its root, the candidate to its aim point, as the lock does.
    if (!best || sqrDistance < (best->position() - from).sqrMagnitude()) best = candidate;
  }
  return best;
}

// Range and angle are not tested again, so a target once chosen is kept outside the 30 degree cone
// until it dies or scenery covers its root.
bool SmoothMouseLook::BlockedOrDead(Transform& target) const {
  Ref<Npc> npc = target.gameObject().GetComponent<Npc>();
  if (!npc || npc->Hp() <= 0) return true;
  return engine::Physics::Linecast(transform().position(), target.position(),
                                   GameLayers::WorldMask);
}

void SmoothMouseLook::SelectAimTarget() {
  if (Time::time() - m_CurInterval < m_SearchInterval) return;
  m_CurInterval = Time::time();
  if (m_AniTarget) {
    if (BlockedOrDead(*m_AniTarget)) {
      m_AniTarget = {};
      m_AniBody = {};
    }
    // Returns even when the target was just dropped, so a replacement is sought one interval
    // later.
    return;
  }
  m_AniTarget = NearestCandidate();
  m_AniBody = m_AniTarget ? Neck(*m_AniTarget) : Ref<Transform>();
}

// Unlike SelectAimTarget this has no interval check: while the sight is up it refreshes SniperPos
// each frame, following a moving target.
void SmoothMouseLook::SniperSelectAimTarget() {
  if (QM01::GameInfoProxy::Instance().GameMode == ::GameMode::MountainSnipe) return;
  m_CurInterval = Time::time();
  const auto aimAt = [this](Transform& target) {
    const Ref<Transform> neck = Neck(target);
    SniperPos = (neck ? neck->position() : target.position()) - Vector3{0.0f, 0.1f, 0.0f};
  };
  if (m_AniTarget) {
    aimAt(*m_AniTarget);
    // Dropping the target here also stops this frame's turn, because AimAssist tests m_AniTarget
    // after the call.
    if (BlockedOrDead(*m_AniTarget)) m_AniTarget = {};
    return;
  }
  m_AniTarget = NearestCandidate();
  if (m_AniTarget) aimAt(*m_AniTarget);
}

void SmoothMouseLook::IntegrateLook() {
  const float before = rotationX;
  const float scale = Time::timeScale();
  const float lookX = InputComponent ? InputComponent->lookX : 0.0f;
  const float lookY = InputComponent ? InputComponent->lookY : 0.0f;
  // Scaling by time scale slows the turn with the game: input 2 at sensitivity 4 and scale 0.5
  // turns 4 degrees.
  const float dx = lookX * sensitivityAmt * scale;
  const float dy = lookY * sensitivityAmt * scale;
  if (!dzAiming) {
    rotationX += dx;
    rotationY += invertVerticalLook ? -dy : dy;
  }
  // Climb past the limit is moved into the look angle. The sum of the two is unchanged by the
  // move, so the view does not jump.
  if (recoilY > maximumY - dy) {
    rotationY += recoilY;
    recoilY = 0.0f;
  }
  if (recoilX > maximumX - dx) {
    rotationX += recoilX;
    recoilX = 0.0f;
  }
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  // The limits shift by the climb so that the sum stays in range: with recoilY 5, rotationY may
  // span -90 to 80 and the view -85 to 85.
  rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
  inputY = rotationY + recoilY;
  xQuaternion = Quaternion::AngleAxis(rotationX + recoilX, Vector3::up());
  yQuaternion = Quaternion::AngleAxis(rotationY + recoilY, Vector3::left());
  // AimAssist subtracts exactly this climb next frame, even if recoilX and recoilY have changed by
  // then.
  viewRecoilX_ = recoilX;
  viewRecoilY_ = recoilY;
  // Takes the short way round the wrap: from 359 to 1 is -358, repeated to 2; from 1 to 359 is
  // 358, turned into -2 below.
  float delta =
      engine::Mathf::Clamp(engine::Mathf::Repeat(rotationX - before, 360.0f), 0.0f, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  horizontalDelta = delta;
  // In third person the angles and horizontalDelta are still updated, but the transform is left
  // alone.
  if (thirdPerson) return;
  transform().SetRotation(originalRotation * xQuaternion * yQuaternion);
  const Vector3 e = transform().eulerAngles();
  // Rebuilds the rotation without roll, which the combined quaternions can carry.
  transform().SetRotation(Quaternion::Euler(Vector3{e.x, e.y, 0.0f}));
}
