/*
 * Runs the player's life in a match: health, damage, death, revival, healing, and the crosshair
 * and hit marker. Awake publishes the instance and finds the rack; Start wires the scene and fills
 * the health. Update ticks the timers and reticles, and LateUpdate places the crosshair and the
 * death camera. A weapon hit enters the detailed ApplyDamage, which handles helmet and kill feed,
 * then the plain one, which lowers the health and may call Die; Revive reverses Die's camera,
 * sprint and ragdoll changes. SetHitPoints tells the HUD, but the text readouts need
 * RefreshHealthReadouts as well.
 */
#include "player/body/FPSPlayer.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Payload.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameDispatcher.h"
#include "framework/GameLayers.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelMediator.h"
#include "match/NpcManager.h"
#include "match/SystemEnum.h"
#include "match/ZombieNpcManager.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/PlayerCharacter.h"
#include "player/body/PlayerEntity.h"
#include "player/camera/Ironsights.h"
#include "player/camera/LevelLoadFade.h"
#include "player/camera/PainFade.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponPivot.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "profile/PlayerModelProxy.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(FPSPlayer)

engine::Ref<FPSPlayer> FPSPlayer::Instance;

namespace {

// The handle is static and would outlive its player, so a registered reset empties it.
const bool kInstanceResets =
    (engine::StaticState::Register([] { FPSPlayer::Instance = {}; }), true);

void RaiseView(int id, engine::Payload payload = {}) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(id, payload);
}

bool MatchOver() { return QM01::MatchState::Current().IsGameOver(); }

}  // namespace

// Defaulted here, where PlayerEntity.h is included, because destroying the unique_ptr to the
// entity needs the complete type.
FPSPlayer::FPSPlayer() = default;
FPSPlayer::~FPSPlayer() = default;

void FPSPlayer::Describe(engine::Fields& f) {
  f("mainCamTransform", &FPSPlayer::mainCamTransform);
  f("invulnerable", &FPSPlayer::invulnerable);
  f("showHpUnderZero", &FPSPlayer::showHpUnderZero);
  f("DeathCamera", &FPSPlayer::DeathCamera);
  f("TerroristBody", &FPSPlayer::TerroristBody);
  f("PoliceBody", &FPSPlayer::PoliceBody);
  f("painFadeObj", &FPSPlayer::painFadeObj);
  f("painLittle", &FPSPlayer::painLittle);
  f("painBig", &FPSPlayer::painBig);
  f("die", &FPSPlayer::die);
  f("dieDrown", &FPSPlayer::dieDrown);
  f("hitMarker", &FPSPlayer::hitMarker);
  f("removePrefabRoot", &FPSPlayer::removePrefabRoot);
  f("crosshairUiObj", &FPSPlayer::crosshairUiObj);
  f("hitmarkerUiObj", &FPSPlayer::hitmarkerUiObj);
  f("aimingReticle", &FPSPlayer::aimingReticle);
  f("hitmarkerReticle", &FPSPlayer::hitmarkerReticle);
  f("pickupTex", &FPSPlayer::pickupTex);
  f("crosshairEnabled", &FPSPlayer::crosshairEnabled);
  f("healthUiObj", &FPSPlayer::healthUiObj);
  f("healthUiObjShadow", &FPSPlayer::healthUiObjShadow);
  f("showHealth", &FPSPlayer::showHealth);
  f("HungerText", &FPSPlayer::HungerText);
  f("HungerText2", &FPSPlayer::HungerText2);
  f("ThirstText", &FPSPlayer::ThirstText);
  f("ThirstText2", &FPSPlayer::ThirstText2);
}

// The rack is looked up before the entity is made, since the entity takes it in its constructor.
void FPSPlayer::Awake() {
  Instance = engine::Ref<FPSPlayer>(this);
  myTransform = engine::Ref<engine::Transform>(transform());
  PlayerWeaponsComponent = GetComponentInChildren<PlayerWeapons>(true);
  m_PlayerEntity = std::make_unique<::PlayerEntity>(PlayerWeaponsComponent);
}

// BLUE becomes police and any other PVP camp terrorist. If a team mode has no player info, Camp
// keeps the value it had.
void FPSPlayer::ChooseCamp() {
  auto& info = QM01::GameInfoProxy::Instance();
  switch (info.GameMode) {
    case ::GameMode::Team:
    case ::GameMode::Knife:
    case ::GameMode::Sniper:
    case ::GameMode::Annihilate:
      if (info.PVPInfo) PvpPlayerInfo = info.PVPInfo->PlayerInfo;
      if (PvpPlayerInfo)
        Camp = PvpPlayerInfo->Camp == PVPCamp::BLUE ? NpcCamp::Police : NpcCamp::Terrorist;
      break;
    case ::GameMode::Personal:
    case ::GameMode::BattleGrounds:
      Camp = NpcCamp::None;
      break;
    case ::GameMode::Zombie:
    case ::GameMode::MountainSnipe:
    case ::GameMode::PVE:
      Camp = NpcCamp::Police;
      break;
  }
}

void FPSPlayer::Start() {
  if (auto blood = transform().Find("Blood"))
    m_MedKitFx = engine::Ref<engine::SceneObject>(blood->gameObject());
  PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  ChooseCamp();
  // The player leaves its wrapper before the wrapper is destroyed, because destroying a parent
  // takes its children along.
  if (removePrefabRoot)
    if (auto wrapper = transform().parent()) {
      transform().SetParent({}, true);
      engine::Destroy(engine::Ref<engine::SceneObject>(wrapper->gameObject()));
    }
  InputComponent = GetComponent<InputControl>();
  FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
  if (painFadeObj) {
    painFadeComponent = painFadeObj->GetComponent<PainFade>();
    painFadeObj->SetActive(true);
    // The overlay's starting colour becomes the base that each later hit is computed from.
    if (painFadeComponent && painFadeComponent->painImageComponent)
      PainColor = painFadeComponent->painImageComponent->color;
    if (painFadeComponent) painFadeComponent->SetColor(PainColor);
    painFadeObj->SetActive(false);
  }
  // The order of the audio sources on the object matters: the first plays pain and death, the
  // second the hit marker.
  const auto sources = GetComponents<engine::AudioSource>();
  if (sources.size() > 0) otherfx = sources[0];
  if (sources.size() > 1) hitmarkfx = sources[1];
  for (const auto& source : {otherfx, hitmarkfx}) {
    if (!source) continue;
    source->spatialBlend = 0.0f;
    QM01::MatchState::Current().AddToAudioList(source);
  }
  // The time scale is global, so a slowed or paused value would otherwise carry over into this
  // match.
  engine::Time::SetTimeScale(1.0f);
  // These layer pairs ignore each other for the whole physics world, not just for this player; the
  // weapon, for one, then does not push against bodies or debris.
  for (const auto& [a, b] : {std::pair{GameLayers::PlayerBody, GameLayers::Debris},
                             {GameLayers::Debris, GameLayers::Debris},
                             {GameLayers::Weapon, GameLayers::Passable},
                             {GameLayers::Weapon, GameLayers::Terrorist},
                             {GameLayers::Weapon, GameLayers::Debris},
                             {GameLayers::Weapon, GameLayers::PlayerBody},
                             {GameLayers::Weapon, GameLayers::Player}})
    engine::Physics::IgnoreLayerCollision(a, b, true);
  if (auto fade = GetComponent<LevelLoadFade>())
    fade->FadeAndLoadLevel(engine::Color::black(), 0, false);
  // The maximum comes first, because SetHitPoints divides by it for the HUD.
  maximumHitPoints = 400.0f;
  SetHitPoints(400.0f);
  // Follows the health assignment, since the readouts print the current hit points.
  SetUpReadouts();
  const ::GameMode mode = QM01::GameInfoProxy::Instance().GameMode;
  // In this mode a kinematic body keeps forces and collisions from moving the player.
  if (mode == ::GameMode::MountainSnipe)
    if (auto body = rigidbody()) body->isKinematic = true;
  // Once detached, the arrow path no longer moves and turns with the player.
  if (auto arrow = transform().Find("ArrowPath")) {
    arrow->SetParent({}, true);
    ArrowPath = engine::Ref<engine::SceneObject>(arrow->gameObject());
    ArrowPath->SetActive(false);
  }
  GroundCollider = engine::SceneObject::Find("Collider");
  if (GroundCollider) GroundCollider->SetActive(false);
  if (mode == ::GameMode::PVE) ShowPahtTime = -8.0f;
}

// Looked up on first use and kept; a miss is searched again next time, so callers must test the
// result.
engine::Ref<engine::Rigidbody> FPSPlayer::rigidbody() {
  if (!rigidbody_) rigidbody_ = GetComponent<engine::Rigidbody>();
  return rigidbody_;
}

// The zombie buff and the invincibility countdown go on after the match ends; the steps below the
// check stop.
void FPSPlayer::Update() {
  ZombieBuff();
  // The countdown stops at exactly zero: 0.01 s left in a 0.02 s frame gives 0, which is sent to
  // the HUD once before these calls end.
  if (m_InvincibleTime > 0.0f)
    SetInvincibleTime(engine::Mathf::Max(0.0f, m_InvincibleTime - engine::Time::deltaTime()));
  if (MatchOver()) return;
  DropStep();
  FallRecovery();
  // Catches the single frame in which the aim is let go; UpdateCrosshair counts its delay from
  // this time. wasZoomed_ must be updated after the comparison, or the change would never be seen.
  if (wasZoomed_ && !zoomed) zoomStopTime = engine::Time::time();
  wasZoomed_ = zoomed;
  UpdateHitmarker();
  UpdateCrosshair();
}

// hitMarkerState allows one sound per hit, and UpdateHitTime clears it. A hit at 10.0 s shows the
// marker until 10.3 s; another at 10.2 s plays the sound again and extends it to 10.5 s.
void FPSPlayer::UpdateHitmarker() {
  const bool melee = WeaponBehaviorComponent && (WeaponBehaviorComponent->meleeSwingDelay != 0.0f ||
                                                 WeaponBehaviorComponent->meleeActive);
  if (engine::Time::time() < hitTime + 0.3f && !hitMarkerState && !melee) {
    if (hitmarkerUiObj) hitmarkerUiObj->SetActive(true);
    if (hitmarkfx) hitmarkfx->PlayOneShot(hitMarker, 1.0f);
    hitMarkerState = true;
  }
  if (engine::Time::time() >= hitTime + 0.3f && hitmarkerUiObj) hitmarkerUiObj->SetActive(false);
}

// True selects the aiming reticle, false the pickup one. The choice is stored even without an
// image, since UpdateCrosshair takes its alpha from it.
void FPSPlayer::UpdateReticle(bool reticleType) {
  crosshairTextureState = reticleType;
  if (!crosshairUiImage) return;
  crosshairUiImage->sprite = reticleType ? aimingReticle : pickupTex;
  crosshairUiImage->color = reticleType ? reticleColor : pickupReticleColor;
}

void FPSPlayer::SetUpReadouts() {
  if (crosshairUiObj) {
    crosshairUiImage = crosshairUiObj->GetComponent<engine::Image>();
    crosshairUiRect = crosshairUiObj->GetComponent<engine::RectTransform>();
  }
  if (hitmarkerUiObj) {
    hitmarkerUiImage = hitmarkerUiObj->GetComponent<engine::Image>();
    hitmarkerUiRect = hitmarkerUiObj->GetComponent<engine::RectTransform>();
    hitmarkerUiObj->SetActive(false);
  }
  if (crosshairUiImage) {
    crosshairUiImage->sprite = aimingReticle;
    initialReticleColor = crosshairUiImage->color;
  }
  if (hitmarkerUiImage) hitmarkerUiImage->sprite = hitmarkerReticle;
  pickupReticleColor.a = 0.95f;
  if (healthUiObj) HealthText = healthUiObj->GetComponent<engine::Text>();
  if (healthUiObjShadow) HealthText2 = healthUiObjShadow->GetComponent<engine::Text>();
  // The original colour is saved before the first refresh, which may overwrite it; the text
  // returns to it above 40 hit points.
  if (HealthText) healthTextColor_ = HealthText->color;
  RefreshHealthReadouts();
  for (const auto& readout : {healthUiObj, healthUiObjShadow})
    if (readout) readout->SetActive(showHealth);
  if (HungerText) HungerUIText = HungerText->GetComponent<engine::Text>();
  if (ThirstText) ThirstUIText = ThirstText->GetComponent<engine::Text>();
  for (const auto& readout : {HungerText, HungerText2})
    if (readout) readout->SetActive(usePlayerHunger);
  for (const auto& readout : {ThirstText, ThirstText2})
    if (readout) readout->SetActive(usePlayerThirst);
}

// Whole hit points, halves to even; the text turns yellow, then red, as the health runs low.
void FPSPlayer::RefreshHealthReadouts() {
  const std::string shown = std::to_string(static_cast<long>(std::nearbyint(_hitPoints)));
  for (const auto& text : {HealthText, HealthText2})
    if (text) text->SetText(shown);
  if (!HealthText) return;
  // The colour follows the exact value, not the printed one: 25.4 shows as 25 but is still yellow.
  if (_hitPoints <= 25.0f)
    HealthText->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  else if (_hitPoints <= 40.0f)
    HealthText->color = engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
  else
    HealthText->color = healthTextColor_;
}

// Hidden while aiming down the sights with a gun, unless the gun keeps it; back 0.2 s after the
// aim is let go. Over the sights in first person it is see-through unless the weapon keeps it.
void FPSPlayer::UpdateCrosshair() {
  if (!crosshairUiObj) return;
  const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
  const bool melee = weapon && (weapon->meleeSwingDelay != 0.0f || weapon->meleeActive);
  const bool keptWhenAimed = weapon && weapon->showAimingCrosshair;
  const bool thirdPerson = SmoothMouseLook::Instance && SmoothMouseLook::Instance->thirdPerson;
  // Within 0.2 s of letting go neither branch applies, so the crosshair keeps its last state and
  // stays hidden a moment longer.
  if (zoomed && !melee && !keptWhenAimed && !thirdPerson)
    crosshairVisibleState = false;
  else if (engine::Time::time() > zoomStopTime + 0.2f)
    crosshairVisibleState = true;
  crosshairUiObj->SetActive(crosshairVisibleState);
  const float shownAlpha = crosshairTextureState ? reticleColor.a : pickupReticleColor.a;
  // An aimed melee weapon in first person gets here with its crosshair object active, so it is the
  // zero alpha that hides it.
  const bool seeThrough = !crosshairEnabled || (zoomed && !thirdPerson && !keptWhenAimed);
  if (crosshairUiImage) crosshairUiImage->color.a = seeThrough ? 0.0f : shownAlpha;
}

// Centred, unless the weapon leads the view: then on the point the weapon actually aims at.
void FPSPlayer::PlaceCrosshair() {
  engine::Vector2 anchor(0.5f, 0.5f);
  const bool dzAimingLook = SmoothMouseLook::Instance && SmoothMouseLook::Instance->dzAiming;
  const auto camera = engine::Camera::main();
  // The ray runs 100 units along the weapon's forward axis. If it hits nothing, the target is 200
  // units out along the pivot's axis, or the weapon's own when there is no pivot.
  if ((dzAimingLook || raycastCrosshair) && camera && PlayerWeaponsComponent) {
    const engine::Transform& weapon = PlayerWeaponsComponent->transform();
    const auto pivot = GetComponentInChildren<WeaponPivot>(true);
    const engine::Vector3 ahead = pivot ? pivot->transform().forward() : weapon.forward();
    engine::RaycastHit hit;
    const engine::Vector3 target =
        engine::Physics::Raycast(weapon.position(), weapon.forward(), hit, 100.0f, rayMask)
            ? hit.point
            : weapon.position() + ahead * 200.0f;
    // Viewport coordinates run from 0 to 1 across the screen, as anchors do, so the point can be
    // used directly; 0.5, 0.5 is the centre.
    camCrosshairPos = camera->WorldToViewportPoint(target);
    anchor = engine::Vector2(camCrosshairPos.x, camCrosshairPos.y);
  }
  // Pointers, not copies of the handles: this runs every frame.
  for (const auto* rect : {&crosshairUiRect, &hitmarkerUiRect})
    if (*rect) (*rect)->SetAnchors(anchor, anchor);
  if (hitmarkerUiImage) {
    hitmarkerColor.a = 0.7f;
    hitmarkerUiImage->color = hitmarkerColor;
  }
}

// The death camera looks at the player from behind, in front of any wall in the way.
void FPSPlayer::LateUpdate() {
  // Runs even after the match is over, unlike the crosshair placement.
  GuideArrowStep();
  if (!MatchOver()) PlaceCrosshair();
  // Hidden while the player lives, and placed in the same pass before it is first drawn.
  if (!DeathCamera || !DeathCamera->gameObject().activeInHierarchy()) return;
  const engine::Vector3 eye = transform().position() + engine::Vector3::up() * 1.2f;
  const engine::Vector3 back = -transform().forward();
  engine::RaycastHit hit;
  const bool blocked = engine::Physics::Raycast(eye, back, hit, 2.7f, GameLayers::WorldMask);
  // With a wall 2 units behind the eye the camera sits 1.8 units back; with nothing in the way it
  // sits at the full 2.7.
  DeathCamera->SetPosition(blocked ? hit.point + transform().forward() * 0.2f : eye + back * 2.7f);
  DeathCamera->LookAt(transform().position());
}

// Stores the value unclamped and sends the HUD its share of the maximum. It neither refreshes the
// text nor checks for death; callers do that.
void FPSPlayer::SetHitPoints(float value) {
  _hitPoints = value;
  RaiseView(PlayerViewEvents::RefreshHp, _hitPoints / maximumHitPoints);
}

// The HUD receives a share of the 3 s that Revive grants, so 1.5 s left sends 0.5. Once the match
// is over only the field changes.
void FPSPlayer::SetInvincibleTime(float value) {
  if (!MatchOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan())
      hud->ShowInvincibleTime(value / 3.0f);
  m_InvincibleTime = value;
}

// Acts only on a change. Without a weapon mesh it returns before storing the value, so a later
// call with the same value still takes effect.
void FPSPlayer::SetIsShowSight(bool value) {
  if (value == m_IsShowSight || !WeaponBehaviorComponent || !WeaponBehaviorComponent->weaponMesh)
    return;
  auto& mesh = WeaponBehaviorComponent->weaponMesh->transform();
  // A mesh with at least four children hides only its third and fourth while the sight is up; a
  // smaller one is hidden whole.
  if (mesh.childCount() >= 4) {
    mesh.GetChild(2)->gameObject().SetActive(!value);
    mesh.GetChild(3)->gameObject().SetActive(!value);
  } else {
    mesh.gameObject().SetActive(!value);
  }
  RaiseView(PlayerViewEvents::ShowSight, value);
  m_IsShowSight = value;
}

void FPSPlayer::ApplyDamage(engine::Vector3 enemyForward, const std::string& enemyName,
                            const std::string& uesedWeaponName, int damage, bool headShoot) {
  // An invincible player ignores the hit entirely, without even a hit tip.
  if (MatchOver() || m_InvincibleTime > 0.0f || zombieInvincibleTime > 0.0f) return;
  // Raised before the health check, so a hit on a player already down still shows where it came
  // from.
  RaiseView(PlayerViewEvents::AddHitTip, enemyForward);
  if (_hitPoints < 1.0f) return;
  // Doubled before the helmet is applied, so the helmet shares the doubled damage.
  if (headShoot) damage *= 2;
  if (m_PlayerEntity && m_PlayerEntity->HelmetDurability() > 0) {
    // The helmet takes up to half of the hit, as much as it has left.
    const int durability = m_PlayerEntity->HelmetDurability();
    // A 40 point headshot arrives as 80, so half is 40. With 100 durability the helmet drops to 60
    // and the player takes 40; with 30 it drops to 0 and the player takes 50. Integer division
    // makes a hit of 25 cost each side 12.
    const int half = damage / 2;
    if (durability < half) {
      m_PlayerEntity->SetHelmetDurability(0);
      damage -= durability;
    } else {
      m_PlayerEntity->SetHelmetDurability(durability - half);
      damage = half;
    }
  }
  // The kill is counted before the health drops, so the kill feed and the scores see it first.
  if (_hitPoints - static_cast<float>(damage) < 1.0f)
    AddKillTips(enemyName, PlayerModel ? PlayerModel->CurName() : std::string(),
                Camp == NpcCamp::Terrorist, uesedWeaponName, headShoot);
  ApplyDamage(static_cast<float>(damage), {}, false);
}

// Takes the final damage, with helmet and headshot already worked out, so a direct caller bypasses
// both.
void FPSPlayer::ApplyDamage(float damage, engine::Ref<engine::Transform> /*attacker*/,
                            bool /*isMeleeAttack*/) {
  // No caller passes an attacker, so the weapon's block never applies.
  if (_hitPoints < 1.0f) {
    // Health below 1 counts as dead, so a leftover such as 0.4 or -20 is set to 0 unless the HUD
    // may show negative values.
    if (!showHpUnderZero) SetHitPoints(0.0f);
    return;
  }
  timeLastDamaged = engine::Time::time();
  if (!invulnerable) SetHitPoints(_hitPoints - damage);
  RefreshHealthReadouts();
  if (painFadeObj) {
    // The random extra, up to 0.1, is added to the saved base alpha rather than the current one,
    // so repeated hits do not build up.
    if (painFadeComponent)
      painFadeComponent->SetColor(engine::Color(PainColor.r, PainColor.g, PainColor.b,
                                                PainColor.a + engine::Random::value() * 0.1f));
    painFadeObj->SetActive(true);
  }
  // At most one pain sound every 1.5 s. The louder case looks at the health after the hit: 20
  // damage at 55 leaves 35, which is below 40 and plays painBig.
  if (engine::Time::time() > gotHitTimer && painBig && painLittle && otherfx) {
    otherfx->PlayOneShot(damage > 30.0f || _hitPoints < 40.0f ? painBig : painLittle, 1.0f);
    gotHitTimer = engine::Time::time() + 1.5f;
  }
  KickCamera();
  // Later hits return at the top while the health is below 1, so Die runs once per life.
  if (_hitPoints < 1.0f) Die();
}

void FPSPlayer::KickCamera() {
  // The third-person view orbits the body; a kick would only jolt the orbit.
  if (!mainCamTransform || (SmoothMouseLook::Instance && SmoothMouseLook::Instance->thirdPerson))
    return;
  // Raises small non-zero rolls to 50 in their own direction: 30 becomes 50 and -10 becomes -50,
  // while 0 and anything of 50 or more stay as they are.
  const auto kick = [] {
    const int v = engine::Random::Range(100, -100);
    if (v >= 1 && v <= 49) return 50;
    if (v <= -1 && v >= -49) return -50;
    return v;
  };
  const int pitch = kick();
  const int yaw = kick();
  engine::Vector3 angles = mainCamTransform->localEulerAngles();
  angles.x -= static_cast<float>(pitch);
  angles.y -= static_cast<float>(yaw);
  const engine::Quaternion current = mainCamTransform->localRotation();
  // Only 0.5 percent of the turn is applied, so a 100 degree kick on one axis moves the view by
  // about half a degree.
  mainCamTransform->SetLocalRotation(
      engine::Quaternion::Slerp(current, engine::Quaternion::Euler(angles), 0.005f));
}

// The same kill goes to the HUD's feed and to the game's kill record. The lists are read by
// position, and the record's is shorter: it leaves out the enemy flag and the weapon.
void FPSPlayer::AddKillTips(const std::string& killerName, const std::string& victimName,
                            bool isEnemy, const std::string& weaponName, bool headShoot) {
  RaiseView(PlayerViewEvents::AddKillTips,
            std::vector<engine::Payload>{killerName, victimName, isEnemy, weaponName, headShoot});
  HxFramework::ECS::GameDispatcher::Instance().Dispatch(
      static_cast<int>(SystemEnum::KillRecord),
      std::vector<engine::Payload>{killerName, victimName, headShoot});
}

void FPSPlayer::Die() {
  if (otherfx) otherfx->PlayOneShot(die, 1.0f);
  // Clears the last movement input, which would otherwise stay set on the walker after death.
  if (FPSWalkerComponent) {
    FPSWalkerComponent->inputX = 0.0f;
    FPSWalkerComponent->inputY = 0.0f;
    FPSWalkerComponent->cancelSprint = true;
  }
  if (auto fade = GetComponent<LevelLoadFade>()) fade->StopAllSequences();
  if (DeathCamera) DeathCamera->gameObject().SetActive(true);
  SetBodyRagdoll(true);
  // Releases the trigger, so a fire button held at death does not count as held afterwards.
  if (InputControl::Instance) InputControl::Instance->fireHold = false;
  // Brings back the weapon parts that an open sight had hidden.
  SetIsShowSight(false);
  QM01::MatchState::Current().PlaySound("die" + std::to_string(engine::Random::Range(1, 4)), 1.0f);
}

// Works in place when revivePoint is empty: health, ammunition and body are restored, but position
// and view stay.
void FPSPlayer::Revive(engine::Ref<engine::Transform> revivePoint) {
  SetHitPoints(maximumHitPoints);
  if (FPSWalkerComponent) FPSWalkerComponent->cancelSprint = false;
  if (PlayerWeaponsComponent) PlayerWeaponsComponent->offhandThrowActive = false;
  if (SmoothMouseLook::Instance) SmoothMouseLook::Instance->SetEnabled(true);
  if (const auto sights = GetComponent<Ironsights>()) sights->reloading = false;
  if (revivePoint) {
    // Set down slightly above the point, with the speed of the fall or ragdoll removed so it does
    // not carry over.
    transform().SetPosition(revivePoint->position() + engine::Vector3::up() * 0.2f);
    if (auto body = rigidbody()) body->SetVelocity(engine::Vector3::zero());
    // The view looks the way the point does.
    if (SmoothMouseLook* look = SmoothMouseLook::Instance.get()) {
      look->transform().SetRotation(revivePoint->rotation());
      look->transform().SetPosition(revivePoint->position() + engine::Vector3::up());
      // The look component keeps its own angles, so they are set along with the rotation. Its yaw
      // is offset by 90 degrees: a point facing 90 gives rotationX 0.
      look->rotationX = revivePoint->eulerAngles().y - 90.0f;
      look->rotationY = revivePoint->eulerAngles().x;
    }
  }
  if (DeathCamera) DeathCamera->gameObject().SetActive(false);
  SetBodyRagdoll(false);
  if (PlayerWeaponsComponent) PlayerWeaponsComponent->SupplyAllAmmo();
  // Three seconds is what SetInvincibleTime divides by, so the HUD starts at a full 1.0.
  SetInvincibleTime(3.0f);
  if (!isInfected) RaiseView(PlayerViewEvents::SwitchWeaponType, PlayerWeapons::firstWeapon - 1);
  // Puts both bodies back in their fixed pose under the player, whatever the ragdoll did to them.
  for (const auto& body : {TerroristBody, PoliceBody}) {
    if (!body) continue;
    body->SetLocalPosition(engine::Vector3(0.0f, 0.917f, 0.0f));
    body->SetLocalEulerAngles(engine::Vector3(-90.0f, 0.0f, 90.0f));
  }
  // An infected player comes back with weapon 5 and a shorter m_PlayerRange, and the zombie mode
  // is told only if it is the manager running.
  if (isInfected) {
    if (PlayerWeaponsComponent) PlayerWeaponsComponent->SwitchWeapon(5);
    if (const auto zombieMode =
            std::dynamic_pointer_cast<ZombieNpcManager>(NpcManager::Running())) {
      zombieMode->PlayerInfected();
    }
    if (SmoothMouseLook::Instance) SmoothMouseLook::Instance->m_PlayerRange = 1.0f;
    RaiseView(PlayerViewEvents::ChangeZombieUI);
  }
  // Must follow SetBodyRagdoll(false), which switches the animator on; started earlier, the
  // sequence would have its pause undone.
  StartSequence("ReviveBody", ReviveBody());
}

// The body's animation stays off for the first 5 s after a revive.
engine::Sequence FPSPlayer::ReviveBody() {
  const auto character = GetComponentInChildren<PlayerCharacter>();
  const auto animator = character ? character->GetComponent<engine::Animator>() : nullptr;
  if (!animator) co_return;
  animator->SetEnabled(false);
  co_await engine::WaitSeconds(5.0f);
  // The animator may be destroyed during the wait, so the handle is tested again.
  if (animator) animator->SetEnabled(true);
}

// The animator and the physics bodies are always switched in opposite directions, because both
// would otherwise drive the same bones.
void FPSPlayer::SetBodyRagdoll(bool ragdoll) {
  const auto character = GetComponentInChildren<PlayerCharacter>();
  if (!character) return;
  if (const auto animator = character->GetComponent<engine::Animator>())
    animator->SetEnabled(!ragdoll);
  for (const auto& body : character->GetComponentsInChildren<engine::Rigidbody>(true))
    body->isKinematic = !ragdoll;
}

void FPSPlayer::RestartMap() {
  engine::Time::SetTimeScale(1.0f);
  if (const auto fade = GetComponent<LevelLoadFade>()) {
    // Ends any fade still running before the new one starts, so the two do not compete.
    fade->StopAllSequences();
    fade->FadeAndLoadLevel(engine::Color::black(), 0.0f, false);
  }
  restarting = true;
  if (FPSWalkerComponent) {
    FPSWalkerComponent->inputX = 0.0f;
    FPSWalkerComponent->inputY = 0.0f;
    FPSWalkerComponent->cancelSprint = true;
  }
  if (WeaponBehaviorComponent) WeaponBehaviorComponent->shooting = false;
}

void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
  ::PlayerEntity* entity = m_PlayerEntity.get();
  if (!entity) return;
  // A player at full health or at zero uses no medkit.
  if (_hitPoints > 0.0f && _hitPoints < maximumHitPoints &&
      entity->MedkitNum() + entity->AddMedkitNum > 0) {
    entity->SetMedkitNum(entity->MedkitNum() - 1);
    if (m_MedKitFx) {
      // Switching the effect off and on again restarts it, even if the last one is still playing.
      m_MedKitFx->SetActive(false);
      m_MedKitFx->SetActive(true);
    }
    if (_hitPoints < 1.0f) return;
    const float healed = _hitPoints + healAmt;
    // Healing stops at the maximum: 350 plus 100 gives 400.
    if (healed > maximumHitPoints)
      SetHitPoints(maximumHitPoints);
    else if (healAmt < 0.0f && !isHungryThirsty)
      ApplyDamage(healAmt, {}, false);
    else
      SetHitPoints(healed);
    // SetHitPoints informs only the HUD, so the text readouts are refreshed here.
    RefreshHealthReadouts();
    return;
  }
  if (entity->MedkitNum() == 0) {
    RaiseView(PlayerViewEvents::NoMoreMedkit);
    PlayEmptyClip();
  }
}

void FPSPlayer::ActivateBulletTime(float duration) {
  StartSequence("BulletTime", BulletTime(duration));
}

// Counts in steps of 0.1 s, so the flag stays up for whole steps: a duration of 0.25 waits three
// times, about 0.3 s. A duration of zero sets and clears it without waiting.
engine::Sequence FPSPlayer::BulletTime(float duration) {
  bulletTimeActive = true;
  for (float elapsed = 0.0f; elapsed < duration; elapsed += 0.1f)
    co_await engine::WaitSeconds(0.1f);
  bulletTimeActive = false;
}

// The list must hold damage, attacker and melee flag in that order; at() throws if it has fewer
// than three entries.
void FPSPlayer::ApplyDamageEmerald(const std::vector<engine::Payload>& DamageArray) {
  ApplyDamage(engine::PayloadCast<float>(DamageArray.at(0)),
              engine::PayloadCast<engine::Ref<engine::Transform>>(DamageArray.at(1)),
              engine::PayloadCast<bool>(DamageArray.at(2)));
}

// A negative amount lowers the points; the result stays between zero and the maximum.
void FPSPlayer::UpdateHunger(float amount) {
  hungerPoints = engine::Mathf::Clamp(hungerPoints + amount, 0.0f, maxHungerPoints);
}

void FPSPlayer::UpdateThirst(float amount) {
  thirstPoints = engine::Mathf::Clamp(thirstPoints + amount, 0.0f, maxThirstPoints);
}

void FPSPlayer::PlayEmptyClip() const {
  QM01::MatchState::Current().PlaySound("EmptyClip_" + std::to_string(engine::Random::Range(0, 4)),
                                        1.0f);
}

// Opens the 0.3 s marker window and clears the latch together; without the latch being cleared,
// the next hit would show no marker and play no sound.
void FPSPlayer::UpdateHitTime() {
  hitTime = engine::Time::time();
  hitMarkerState = false;
}
