#include "PlayerPilot.h"

#include <cmath>
#include <limits>
#include <vector>

#include "HudFeed.h"
#include "RunnerHud.h"
#include "engine/core/Mathf.h"
#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/CommandDispatcher.h"
#include "player/CmdEnum.h"

namespace {

using engine::Mathf;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using QM05::CmdEnum;

constexpr int kWorldMask = static_cast<int>(1u << 31);
const Vector3 kChest{0, 1.3f, 0};
constexpr float kAimedDegrees = 4.0f;
// Look commands per degree of error: the player scales them by frame time and sensitivity.
constexpr float kLookGain = 6.0f;
constexpr float kMaxLook = 400.0f;
constexpr float kFightingRange = 18.0f;
constexpr float kArmReach = 1.5f;

void Send(CmdEnum id, engine::Payload payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(id),
                                                           std::move(payload));
}

float Yaw(Vector3 v) { return Mathf::Atan2(v.x, v.z) * Mathf::Rad2Deg; }
float Pitch(Vector3 v) { return Mathf::Atan2(v.y, Vector2{v.x, v.z}.magnitude()) * Mathf::Rad2Deg; }

}  // namespace

void PlayerPilot::Step(HudFeed& feed, const RunnerHud& hud) {
  if (!feed.player) return;
  if (feed.switchWindowOpened) {
    feed.switchWindowOpened = false;
    Send(CmdEnum::ReviveOver);
  }
  if (feed.ammoOffered) {
    feed.ammoOffered = false;
    Send(CmdEnum::SupplyAmmo);
  }
  const float now = engine::Time::time();
  if (feed.hp <= 0.0f) {
    Fire(false);
    Send(CmdEnum::PlayerMove, Vector3::zero());
    Send(CmdEnum::PlayerRotate, Vector2::zero());
    return;
  }
  const Ref<engine::Camera> camera = engine::Camera::main();
  const Vector3 eye = camera ? camera->transform().position() : feed.player->position() + kChest;
  const Vector3 forward = camera ? camera->transform().forward() : feed.player->forward();

  if (feed.hp < 0.35f && feed.medkits > 0 && now >= nextMedkit_) {
    Send(CmdEnum::Medkit);
    nextMedkit_ = now + 2.0f;
  }
  if (hud.clip == 0 && hud.ammo > 0 && now >= nextReload_) {
    Send(CmdEnum::Reload);
    nextReload_ = now + 1.0f;
  }

  const Aim aim = NearestVisible(feed, eye);
  if (aim.target) {
    bool aimed = false;
    Look(eye, forward, aim.target->position() + kChest, aimed);
    Fire(aimed && hud.clip != 0);
    // Closes in on far targets, holds still at fighting range; a zombie's arm reaches only
    // arm's length.
    const float range = feed.infected ? kArmReach : kFightingRange;
    Move(forward,
         aim.distance > range
             ? NextCorner(feed.player->position(), aim.target->position()) - feed.player->position()
             : Vector3::zero());
    if (feed.grenades > 0 && aim.distance > 10.0f && aim.distance < 22.0f && now >= nextGrenade_) {
      Send(CmdEnum::Grenade);
      nextGrenade_ = now + 12.0f;
    }
    return;
  }
  Fire(false);
  const Ref<Transform> goal = NearestByPath(feed, feed.player->position());
  if (!goal) {
    Move(forward, Vector3::zero());
    Send(CmdEnum::PlayerRotate, Vector2::zero());
    return;
  }
  const Vector3 corner = NextCorner(feed.player->position(), goal->position());
  bool aimed = false;
  Look(eye, forward, corner + Vector3{0, eye.y - feed.player->position().y, 0}, aimed);
  Move(forward, corner - feed.player->position());
}

PlayerPilot::Aim PlayerPilot::NearestVisible(const HudFeed& feed, Vector3 eye) const {
  Aim best;
  best.distance = std::numeric_limits<float>::infinity();
  for (const Ref<Transform>& enemy : feed.Targets()) {
    if (!enemy || !enemy->gameObject().activeInHierarchy()) continue;
    const Vector3 chest = enemy->position() + kChest;
    const float distance = Vector3::Distance(eye, chest);
    if (distance >= best.distance || distance > 60.0f) continue;
    if (engine::Physics::Linecast(eye, chest, kWorldMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
      continue;
    }
    best.target = enemy;
    best.distance = distance;
  }
  return best;
}

Ref<Transform> PlayerPilot::NearestByPath(const HudFeed& feed, Vector3 from) const {
  Ref<Transform> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<Transform>& enemy : feed.Targets()) {
    if (!enemy || !enemy->gameObject().activeInHierarchy()) continue;
    const float distance = Vector3::Distance(from, enemy->position());
    if (distance < bestDistance) {
      bestDistance = distance;
      best = enemy;
    }
  }
  return best;
}

Vector3 PlayerPilot::NextCorner(Vector3 from, Vector3 to) const {
  engine::NavMeshPath path;
  engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path);
  for (const Vector3& corner : path.corners()) {
    if (Vector2::Distance({corner.x, corner.z}, {from.x, from.z}) > 0.6f) return corner;
  }
  return to;
}

void PlayerPilot::Look(Vector3 eye, Vector3 forward, Vector3 point, bool& aimed) {
  const Vector3 wanted = point - eye;
  const float yawError = Mathf::DeltaAngle(Yaw(forward), Yaw(wanted));
  const float pitchError = Pitch(wanted) - Pitch(forward);
  aimed = std::abs(yawError) < kAimedDegrees && std::abs(pitchError) < kAimedDegrees;
  Send(CmdEnum::PlayerRotate, Vector2{Mathf::Clamp(yawError * kLookGain, -kMaxLook, kMaxLook),
                                      Mathf::Clamp(pitchError * kLookGain, -kMaxLook, kMaxLook)});
}

void PlayerPilot::Move(Vector3 forward, Vector3 direction) {
  direction.y = 0.0f;
  if (direction.sqrMagnitude() < 0.01f) {
    Send(CmdEnum::PlayerMove, Vector3::zero());
    return;
  }
  Vector3 ahead{forward.x, 0.0f, forward.z};
  ahead = ahead.normalized();
  const Vector3 right{ahead.z, 0.0f, -ahead.x};
  const Vector3 d = direction.normalized();
  Send(CmdEnum::PlayerMove, Vector3{Vector3::Dot(d, right), Vector3::Dot(d, ahead), 0.0f});
}

void PlayerPilot::Fire(bool on) {
  if (on == firing_) return;
  firing_ = on;
  Send(CmdEnum::Fire, on);
}
