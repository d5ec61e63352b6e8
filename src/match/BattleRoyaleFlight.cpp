// The battle royale's opening: the plane, the jumps off it and the loot laid out at the jump.
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "framework/LoadManager.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "match/BattleRoyaleNpcManager.h"
#include "match/GameAudioControl.h"
#include "match/Prop.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/SmoothMouseLook.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using HxFramework::GameLayers;

constexpr float kPlaneSpeed = 10.0f;
constexpr float kBoardingHeight = 100.0f;
constexpr float kBoardingPitch = -45.0f;
// A landing point this far ahead of the plane or more is never the player's.
constexpr float kFarAhead = 10000.0f;
// Loot lies this far from its landing point, found by a ray from this high, this long.
constexpr float kLootOffset = 2.0f;
constexpr float kLootRayLift = 2.0f;
constexpr float kLootRayLength = 3.0f;
// The engine sound fades from full to nothing in 2 s.
constexpr float kPlaneFadePerSecond = 0.5f;

}  // namespace

void BattleRoyaleNpcManager::CreatePlane() {
  const auto plane = HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>("Plane");
  const Ref<engine::SceneObject> starts = engine::SceneObject::Find("PlanePoint");
  if (!plane || !starts || starts->transform().childCount() == 0) {
    engine::Log::Warning("no Plane template or no PlanePoint in the scene: nobody flies in");
    return;
  }
  const Transform& start =
      *starts->transform().GetChild(engine::Random::Range(0, starts->transform().childCount()));
  const Ref<engine::SceneObject> object =
      engine::Instantiate(plane, start.position(), start.rotation());
  Plane = Ref<Transform>(object->transform());
  PlaneAudioSource = object->GetComponent<engine::AudioSource>();
  if (PlaneAudioSource) GameAudioControl::AddToAudioList(PlaneAudioSource);
}

void BattleRoyaleNpcManager::CreatePlayer(Vector3 position, engine::Quaternion rotation) {
  const auto body =
      HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>("Player/Player");
  if (!body) return;
  const Ref<engine::SceneObject> object = engine::Instantiate(
      body, position + Vector3::up() * kBoardingHeight, engine::Quaternion::identity());
  Player = object->transform().Find("FPS Player");
  if (!Player) return;
  m_NpcList.insert(m_NpcList.begin(), Player);
  OpenSwitchWeaponPanel();
  if (SmoothMouseLook* look = SmoothMouseLook::Instance.get()) {
    look->SetNpcList(
        LiveList(m_NpcList),
        GameLayers::Mask({GameLayers::Terrorist, GameLayers::Police, GameLayers::World}));
    float yaw = rotation.eulerAngles().y;
    if (yaw < 0.0f) yaw += 360.0f;
    look->rotationX = yaw;
    look->rotationY = kBoardingPitch;
  }
  if (FPSPlayer* player = FPSPlayer::Instance.get()) {
    player->isLanding = true;
    player->Plane = Plane;
    if (const auto rigidbody = player->rigidbody()) rigidbody->SetVelocity(Vector3::down());
  }
  // Nothing to steer or shoot in the plane; the player brings the controls back on landing.
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ShowWidget("GameUI", false);
  }
}

bool BattleRoyaleNpcManager::PlanePassed(const Ref<Transform>& point) const {
  if (!point || !Plane) return true;
  return Vector3::Dot(Plane->forward(), point->position() - Plane->position()) < 0.0f;
}

void BattleRoyaleNpcManager::UpdatePlayerFallPoint() {
  if (!Plane) return;
  auto best = PlayerCreatePointList.end();
  float bestAhead = kFarAhead;
  for (auto it = PlayerCreatePointList.begin(); it != PlayerCreatePointList.end(); ++it) {
    if (!*it) continue;
    const float ahead = Vector3::Dot(Plane->forward(), (*it)->position() - Plane->position());
    if (ahead < bestAhead) {
      bestAhead = ahead;
      best = it;
    }
  }
  if (best == PlayerCreatePointList.end()) return;
  PlayerFallPoint = *best;
  PlayerCreatePointList.erase(best);
}

void BattleRoyaleNpcManager::PlaneMove() {
  if (!Plane) return;
  const float dt = engine::Time::deltaTime();
  Plane->SetPosition(Plane->position() + Plane->forward() * (kPlaneSpeed * dt));
  for (const Ref<Npc>& npc : NpcList) {
    if (npc && !npc->StartFalling && npc->isLanding && PlanePassed(npc->FallPoint)) {
      npc->BrollyHopStart();
    }
  }
  PlaneTime -= dt;
  if (PlaneTime > 0.0f) return;
  DropEveryoneAboard();
  engine::Destroy(Ref<engine::SceneObject>(Plane->gameObject()));
  Plane = {};
}

// Someone left aboard would ride a plane that is no longer there, frozen in the sky.
void BattleRoyaleNpcManager::DropEveryoneAboard() {
  DropBotsAboard();
  if (PlayerAboard()) PlayerBrollyHop();
}

void BattleRoyaleNpcManager::DropBotsAboard() {
  for (const Ref<Npc>& npc : NpcList) {
    if (npc && npc->isLanding && !npc->StartFalling) npc->BrollyHopStart();
  }
}

bool BattleRoyaleNpcManager::PlayerAboard() const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  return player && player->isLanding && !player->StartFalling;
}

// The match is over: whoever is aboard only drops; no loot is laid for a jump nobody made. The
// jump button and the free-fall effect sit outside GameUI, so they leave the result screen here.
void BattleRoyaleNpcManager::GameOver(bool isWin) {
  NpcManager::GameOver(isWin);
  DropBotsAboard();
  if (PlayerAboard()) FPSPlayer::Instance->BrollyHopStart(PlayerFallPoint);
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ShowWidget("BtnBrollyHop", false);
    hud->ShowWidget("EfAirflow", false);
  }
}

void BattleRoyaleNpcManager::PlayerBrollyHop() {
  FPSPlayer* player = FPSPlayer::Instance.get();
  // The button stays until the jump has hidden it; a second press must not lay the loot again.
  if (!player || player->StartFalling) return;
  Erase(CurCreatePointList, PlayerFallPoint);
  player->BrollyHopStart(PlayerFallPoint);
  CreateALLProp();
  RunOnExecuter(IEReducePlaneAudio());
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ShowWidget("EfAirflow", true);
    hud->ShowWidget("BtnBrollyHop", false);
  }
}

void BattleRoyaleNpcManager::CreateALLProp() {
  PropList.clear();
  for (const Ref<Transform>& point : CurCreatePointList) {
    CreateProp(point, engine::Random::Range(1, 3));
  }
}

void BattleRoyaleNpcManager::CreateProp(const Ref<Transform>& point, int count) {
  if (count <= 0 || !point) return;
  const float step = static_cast<float>(360 / count);
  Vector3 offset(0.0f, 0.0f, kLootOffset);
  for (int i = 0; i < count; ++i) {
    engine::RaycastHit hit;
    const Vector3 from = point->position() + offset + Vector3::up() * kLootRayLift;
    if (engine::Physics::Raycast(from, Vector3::down(), hit, kLootRayLength,
                                 GameLayers::Mask({GameLayers::World}))) {
      if (const Ref<engine::SceneObject> loot = Prop::CreateProp(point, hit.point)) {
        if (const Ref<Prop> prop = loot->GetComponent<Prop>()) PropList.push_back(prop);
      }
    }
    offset = engine::Quaternion::AngleAxis(step, Vector3::up()) * offset;
  }
}

engine::Sequence BattleRoyaleNpcManager::IEReducePlaneAudio() {
  return FadePlaneAudio(PlaneAudioSource);
}

// Takes the sound, not the manager: it runs on the executer, which may outlive the match.
engine::Sequence BattleRoyaleNpcManager::FadePlaneAudio(Ref<engine::AudioSource> sound) {
  while (sound && sound->volume > 0.0f) {
    sound->volume -= kPlaneFadePerSecond * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}
