// The player's mode features: the battle-royale drop, the zombie infection and skill, dropped
// weapons, the next-weapon rule, the guide arrow and the recovery from falling out of the map.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelMediator.h"
#include "match/NpcManager.h"
#include "match/ZombieNpcManager.h"
#include "npc/Npc.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerCharacter.h"
#include "player/camera/CameraControl.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/weapons/DropWeapon.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "profile/WeaponEnum.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

using HxFramework::GameLayers;

using engine::Ref;
using engine::Time;
using engine::Vector3;

namespace {

// Measured above the fall point, not above the ground under the player. With the two speeds below,
// the last 20 units take about 6.7 seconds under the parachute, against one second in free fall.
constexpr float kParachuteHeight = 20.0f;
constexpr float kFreeFallSpeed = 20.0f;
constexpr float kParachuteSpeed = 3.0f;
// Doubles as the divisor of the HUD's cooldown fraction, so a fresh cooldown reads 1 and 15
// seconds left reads 0.5.
constexpr float kZombieSkillCooldown = 30.0f;

bool MatchOver() { return QM01::MatchState::Current().IsGameOver(); }

// The body's animation controller carries the drop's triggers.
void TriggerBody(const FPSPlayer& player, std::string_view trigger) {
  if (auto body = player.GetComponentInChildren<PlayerCharacter>())
    if (auto animator = body->anim()) animator->SetTrigger(trigger);
}

// Turns only about the vertical axis. A point straight above or below leaves no level direction to
// normalise, so the rotation is then kept as it was.
void FaceFlat(engine::Transform& t, Vector3 point) {
  Vector3 look = point - t.position();
  look.y = 0.0f;
  if (look.sqrMagnitude() > 1e-8f)
    t.SetRotation(engine::Quaternion::LookRotation(look.normalized(), Vector3::up()));
}

// The HUD slot of a picked-up weapon's type; none for zombie arms.
std::optional<int> HudSlot(QM01::WeaponType type) {
  switch (type) {
    case QM01::WeaponType::Pistol:
      return 3;
    case QM01::WeaponType::Assault:
      return 0;
    case QM01::WeaponType::Sniper:
      return 1;
    case QM01::WeaponType::RPG:
      return 2;
    case QM01::WeaponType::Prop:
      return 4;
    // Unlike the empty result below, -1 is a real value that PickUpTheWeapon sends on to the HUD.
    case QM01::WeaponType::Knife:
      return -1;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Ends the ride on the plane: until StartFalling is set, DropStep moves the player to the plane's
// position on each step.
void FPSPlayer::BrollyHopStart(Ref<engine::Transform> fallPoint) {
  transform().SetPosition(transform().position() + Vector3::down() * 5.0f);
  StartFalling = true;
  FallPoint = fallPoint;
  if (auto camera = MainCameraControl()) camera->maxZoom = camera->zoomDistance = 8.0f;
  // DropStep takes a vertical speed of -0.1 or higher as a landing, and the ride held the body at
  // zero. Without this first push the next step could land the player in mid-air.
  if (rigidbody()) rigidbody()->SetVelocity(Vector3::down() * kFreeFallSpeed);
  if (otherfx) {
    otherfx->clip = QM01::MatchState::Current().GetSound("DropWind");
    // Looped because the length of the fall is not known in advance; OpenParachute stops this
    // source.
    otherfx->loop = true;
    otherfx->Play();
  }
}

// One step of the drop, which has three phases: held to the plane, falling, then landed. Land
// clears isLanding, so later calls return at once.
void FPSPlayer::DropStep() {
  if (!isLanding) return;
  auto body = rigidbody();
  if (!StartFalling) {
    if (body) body->SetVelocity(Vector3::zero());
    if (Plane) transform().SetPosition(Plane->position());
    return;
  }
  if (FallPoint) {
    // Each step closes this share of the remaining level distance: with 10 units to go and a 0.02
    // second frame, the player moves 0.2. The clamp keeps a frame longer than a second from
    // overshooting. Height is left to the rigid body.
    const float t = engine::Mathf::Clamp01(Time::deltaTime());
    Vector3 pos = transform().position();
    const Vector3 target = FallPoint->position();
    pos.x += (target.x - pos.x) * t;
    pos.z += (target.z - pos.z) * t;
    transform().SetPosition(pos);
    FaceFlat(transform(), target);
  }
  // Stopped falling: landed, even on a slope once the slide has slowed down.
  if (body && body->velocity().y >= -0.1f) {
    Land();
    return;
  }
  // Without a fall point there is no height to compare, so the parachute stays closed and the
  // free-fall speed applies down to the ground.
  if (!isOpenParachute && FallPoint &&
      transform().position().y - FallPoint->position().y < kParachuteHeight)
    OpenParachute();
  // Has to come after the landing test. That test reads what physics left of the speed set last
  // time, and setting it first would hide the contact with the ground. Sideways speed is cleared
  // too, as the drift toward the fall point moves the position directly.
  if (body)
    body->SetVelocity(Vector3::down() * (isOpenParachute ? kParachuteSpeed : kFreeFallSpeed));
}

void FPSPlayer::OpenParachute() {
  isOpenParachute = true;
  TriggerBody(*this, "OpenParachute");
  QM01::MatchState::Current().PlaySound("OpenParachute", 1.0f);
  if (otherfx) otherfx->Stop();
}

void FPSPlayer::Land() {
  QM01::MatchState::Current().SetIsGameStart(true);
  isLanding = false;
  TriggerBody(*this, "ToGround");
  if (auto camera = MainCameraControl()) camera->SwitchTps();
  if (PlayerWeaponsComponent) PlayerWeaponsComponent->SwitchWeapon(0);
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ShowWidget("GameUI", true);
    hud->ShowWidget("EfAirflow", false);
    if (auto sdk = HxSDK::SDKMgr::Instance()) sdk->HideBanner();
  }
  if (auto cloud = engine::SceneObject::Find("Cloud")) cloud->SetActive(false);
  if (mainCamTransform)
    if (auto rig = mainCamTransform->parent())
      if (auto holder = rig->parent()) {
        // The holder two levels above the camera takes over its heading and roll but no pitch, so
        // the rig stands level after looking down during the fall.
        const Vector3 view = mainCamTransform->eulerAngles();
        holder->SetEulerAngles(Vector3{0.0f, view.y, view.z});
      }
  if (GroundCollider) GroundCollider->SetActive(true);
}

void FPSPlayer::FallRecovery() {
  auto body = rigidbody();
  if (!body) return;
  // Remembers the latest place where the body was not sinking, which is where a fall out of the
  // map returns to.
  if (body->velocity().y > -0.01f) LastPos = transform().position();
  if (transform().position().y < -10.0f) {
    // Clears the speed gathered in the fall, so the player does not carry it into the restored
    // position one unit above LastPos.
    body->SetVelocity(Vector3::zero());
    transform().SetPosition(LastPos + Vector3::up());
  }
}

void FPSPlayer::Infected() {
  // A second pass would refill the health and draw a new arm, and SwapToZombieBody would exchange
  // the skeleton names back and show the wrong bones.
  if (isInfected) return;
  // The arm also decides the skill: OpenZombieBuff gives invincibility for 1 and speed for the
  // others.
  zombieArmID = engine::Random::Range(0, 3);
  // Set before the hit points, because the HUD is told their fraction of this maximum.
  maximumHitPoints = 400.0f;
  SetHitPoints(400.0f);
  if (PlayerWeaponsComponent) {
    PlayerWeaponsComponent->CreateZombieArm(zombieArmID);
    PlayerWeaponsComponent->SwitchWeapon(5);
  }
  // Null in modes run by another manager; the infection then goes ahead without a new target list,
  // though the look range still changes.
  const auto zombieMode = std::dynamic_pointer_cast<ZombieNpcManager>(NpcManager::Running());
  if (zombieMode) zombieMode->PlayerInfected();
  Camp = NpcCamp::Terrorist;
  if (SmoothMouseLook::Instance) {
    if (zombieMode) {
      // The human bodies' layer and the blocking world.
      SmoothMouseLook::Instance->SetNpcList(
          &zombieMode->m_BlueNpcList, GameLayers::Mask({GameLayers::Police, GameLayers::World}));
    }
    SmoothMouseLook::Instance->m_PlayerRange = 1.0f;
  }
  isInfected = true;
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(PlayerViewEvents::ChangeZombieUI, {});
  SwapToZombieBody();
}

// The zombie meshes replace the soldier's, and the skeletons swap names so the one in use is
// always "Bip001" for the animations.
void FPSPlayer::SwapToZombieBody() {
  for (const auto& body : {TerroristBody, PoliceBody}) {
    if (!body) continue;
    // All four parts are looked up before anything is renamed. Searching for "Bip003" after the
    // rename could find the soldier's bones instead of the zombie's.
    Ref<engine::Transform> soldier = body->Find("Plice00");
    Ref<engine::Transform> oldBones = body->Find("Bip001");
    Ref<engine::Transform> zombie = body->Find("Zombie01");
    Ref<engine::Transform> newBones = body->Find("Bip003");
    if (soldier) soldier->gameObject().SetActive(false);
    if (oldBones) oldBones->gameObject().SetActive(false);
    if (zombie) zombie->gameObject().SetActive(true);
    if (newBones) newBones->gameObject().SetActive(true);
    if (oldBones) oldBones->gameObject().name = "Bip003";
    if (newBones) newBones->gameObject().name = "Bip001";
  }
}

// Effect and cooldown start together, so arm 1 waits 26 seconds after its 4 seconds of
// invincibility, and the others 22 after their 8 seconds of speed.
void FPSPlayer::OpenZombieBuff() {
  if (zombieArmID == 1)
    zombieInvincibleTime = 4.0f;
  else
    ZombieSpeedUpTime = 8.0f;
  zombieBuffCD = kZombieSkillCooldown;
}

void FPSPlayer::ZombieBuff() {
  if (!isInfected || MatchOver()) return;
  const float dt = Time::deltaTime();
  // A timer can come to rest slightly below zero after its last step, so the tests here ask for
  // more than zero rather than for equality.
  if (zombieBuffCD > 0.0f) zombieBuffCD -= dt;
  if (zombieInvincibleTime > 0.0f) zombieInvincibleTime -= dt;
  if (ZombieSpeedUpTime > 0.0f) ZombieSpeedUpTime -= dt;
  if (auto* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ZombieBuffing(zombieInvincibleTime > 0.0f || ZombieSpeedUpTime > 0.0f);
    hud->ZombieSkillCD(zombieBuffCD / kZombieSkillCooldown);
  }
}

void FPSPlayer::PickUpTheWeapon(const std::string& name) {
  const auto weaponEnum = engine::EnumNames<WeaponEnum>::Parse(name);
  if (!weaponEnum || !PlayerWeaponsComponent) return;
  const QM01::WeaponModel* record =
      QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(*weaponEnum);
  if (!record) return;
  // The new weapon goes into position 5 before the switch to it. An unknown name or a missing
  // record has already returned, leaving the loadout and the dropped weapon untouched.
  PlayerWeaponsComponent->CreateWeapon(5, record->WeaponType, record->Name, record->Damage,
                                       record->MagazineCapacity, 0, record->Range, record->FireRate,
                                       record->MoveSpeedBonus);
  PlayerWeaponsComponent->SwitchWeapon(5);
  if (PickUpWeapon) PickUpWeapon->DesDropWeapon();
  if (const auto slot = HudSlot(record->WeaponType))
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(PlayerViewEvents::RefreshWeaponType,
                                                          engine::Payload(*slot));
}

void FPSPlayer::SwitchNextWeapon() {
  if (!PlayerWeaponsComponent) return;
  if (QM01::GameInfoProxy::Instance().GameMode == ::GameMode::Annihilate) {
    PlayerWeaponsComponent->SwitchWeapon(-1);
    return;
  }
  // Assault, sniper, rocket, pistol in turn; from the pistol on, or the knife, back to assault.
  const int position = PlayerWeaponsComponent->CurWeaponId();
  // Positions count from 1 and the slots passed here from 0, so handing over the current position
  // already names the next weapon: assault at 1 gives 1, the sniper, and rocket at 3 gives 3, the
  // pistol.
  PlayerWeaponsComponent->SwitchWeapon(position < 4 ? position : 0);
}

Ref<CameraControl> FPSPlayer::MainCameraControl() {
  auto camera = engine::Camera::main();
  if (!camera) return {};
  return mainCameraControl_.Get(camera->transform(),
                                [&camera] { return camera->GetComponent<CameraControl>(); });
}

// Places the arrow ahead of the view, then picks what it points at: the centre of the map outside
// PVE, otherwise the first NPC in the manager's list, by way of the path when there is one.
void FPSPlayer::GuideArrowStep() {
  if (MatchOver() || !ArrowPath) return;
  if (ShowPahtTime <= 0.0f) {
    ArrowPath->SetActive(false);
    return;
  }
  auto camera = MainCameraControl();
  // Falls back to the rig's own camera transform; with neither, the arrow is turned but neither
  // moved nor switched on.
  const engine::Transform* eye = camera ? &camera->transform() : mainCamTransform.get();
  if (eye)
    ArrowPath->transform().SetPosition(eye->position() - Vector3::up() + eye->forward() * 4.5f);
  // Switched on only where it stays on: a path too short for the arrow would otherwise switch it
  // on and off again every frame.
  const auto show = [this, eye] {
    if (eye) ArrowPath->SetActive(true);
  };
  engine::Transform& arrow = ArrowPath->transform();
  if (QM01::MatchState::Current().CurGameMode() != ::GameMode::PVE) {
    show();
    // The time runs down only in this branch; in PVE this method leaves it as it was set.
    ShowPahtTime -= Time::deltaTime();
    FaceFlat(arrow, Vector3::zero());  // the poison circle's centre
    return;
  }
  const auto& manager = NpcManager::Running();
  if (!manager || manager->NpcList.empty() || !manager->NpcList.front()) {
    ArrowPath->SetActive(false);
    return;
  }
  const Vector3 goal = manager->NpcList.front()->transform().position();
  // The path starts 1.5 units in front of the player rather than at the feet.
  const Vector3 from = transform().position() + transform().forward() * 1.5f;
  const GuidePath::Plan plan = guidePath_.Update(from, goal);
  if (plan == GuidePath::Plan::TooShort) {
    ArrowPath->SetActive(false);
    return;
  }
  show();
  // With no route to follow, the arrow points straight at the NPC.
  if (plan == GuidePath::Plan::NoPath) {
    FaceFlat(arrow, goal);
    return;
  }
  // From the player toward the path's second corner, level.
  Vector3 toward = guidePath_.turn() - transform().position();
  toward.y = 0.0f;
  if (toward.sqrMagnitude() > 1e-8f)
    arrow.SetRotation(engine::Quaternion::LookRotation(toward.normalized(), Vector3::up()));
}
