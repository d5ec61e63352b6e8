#include "PlayerPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "HudFeed.h"
#include "RunnerHud.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"
#include "player/weapons/DropWeapon.h"
#include "profile/WeaponType.h"

namespace {

using engine::Mathf;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using QM05::CmdEnum;

constexpr int kWorldMask = static_cast<int>(1u << 31);
const Vector3 kChest{0, PlayerPilot::kChestHeight, 0};
// The finest aim the careful player waits for, and the head it aims at.
constexpr float kFinestAim = 0.6f;
constexpr float kHeadRadius = 0.15f;
// Rounds of an automatic weapon's burst, and the rest after it.
constexpr int kBurstRounds = 4;
constexpr float kBurstRest = 0.2f;
// How long a press of a once-a-press weapon is held before it is tried again.
constexpr float kPressSeconds = 0.6f;
// How long a let-go bow gets to send its bolt off before it is drawn again.
constexpr float kLooseSeconds = 1.0f;
// Look commands per degree of error: the player scales them by frame time and sensitivity.
constexpr float kLookGain = 6.0f;
constexpr float kFightingRange = 18.0f;
constexpr float kShootingRange = 35.0f;
constexpr float kArmReach = 1.5f;
// The careful player backs away from an enemy closer than this.
constexpr float kKeepAway = 10.0f;
// Health below which a medkit is used; the careful player heals earlier.
constexpr float kHealBelow = 0.35f;
constexpr float kCarefulHealBelow = 0.55f;
// Enemies this close together are worth a grenade.
constexpr float kGroupRadius = 6.0f;
// How long the grenade is held pulled before it is let go.
constexpr float kPullSeconds = 0.5f;
// A walk this much longer than the straight line is a detour the player does not take.
constexpr float kDetourFactor = 2.0f;
constexpr float kDetourSlack = 10.0f;
// How long the player tries to reach a laid gun at the start.
constexpr float kFetchSeconds = 10.0f;

float Yaw(Vector3 v) { return Mathf::Atan2(v.x, v.z) * Mathf::Rad2Deg; }
float Pitch(Vector3 v) { return Mathf::Atan2(v.y, Vector2{v.x, v.z}.magnitude()) * Mathf::Rad2Deg; }

// Where to look for a bolt launched at `speed` to fall onto `point`: above it by the drop over
// the distance, on the flatter of the two arcs.
Vector3 Lofted(Vector3 eye, Vector3 point, float speed) {
  const Vector3 to = point - eye;
  const float across = Vector2{to.x, to.z}.magnitude();
  const float g = -engine::Physics::gravity.y;
  if (speed <= 0.0f || across < 0.01f || g <= 0.0f) return point;
  const float v2 = speed * speed;
  const float root = v2 * v2 - g * (g * across * across + 2.0f * to.y * v2);
  // Out of reach the farthest arc, at 45 degrees, falls nearest.
  const float slope = root < 0.0f ? 1.0f : (v2 - std::sqrt(root)) / (g * across);
  return eye + Vector3{to.x, across * slope, to.z};
}

}  // namespace

void PlayerPilot::Step(HudFeed& feed, const RunnerHud& hud) {
  if (!feed.player) return;
  if (feed.switchWindowOpened) {
    feed.switchWindowOpened = false;
    controls().Press(CmdEnum::ReviveOver);
  }
  if (feed.ammoOffered) {
    feed.ammoOffered = false;
    controls().Press(CmdEnum::SupplyAmmo);
  }
  const float now = engine::Time::time();
  if (feed.hp <= 0.0f) {
    throwStart_ = -1.0f;
    Fire(false);
    controls().Move(Vector3::zero());
    controls().Rotate(Vector2::zero());
    return;
  }
  const Ref<engine::Camera> camera = engine::Camera::main();
  const Vector3 eye = camera ? camera->transform().position() : feed.player->position() + kChest;
  const Vector3 forward = camera ? camera->transform().forward() : feed.player->forward();

  if (feed.hp < (careful_ ? kCarefulHealBelow : kHealBelow) && feed.medkits > 0 &&
      now >= nextMedkit_) {
    controls().Press(CmdEnum::Medkit);
    nextMedkit_ = now + 2.0f;
  }
  const bool throwing = Throwing(hud, now);
  if (!throwing) KeepArmed(feed, hud, now);
  if (!throwing && FetchLaidWeapon(feed, hud, eye, forward, now)) return;

  Aim aim = careful_ ? ChooseTarget(feed, eye) : NearestVisible(feed, eye);
  const bool melee = feed.infected || hud.type == QM01::WeaponType::Knife;
  if (shootsAcrossDetours_ && aim.target && !melee && aim.distance > kFightingRange)
    aim.detour = Detoured(feed.player->position(), aim.target->position());
  if (aim.target) {
    bool aimed = false;
    // A throw goes to the chest and up a little to carry; a shot where the pilot aims.
    const Vector3 lob{0.0f, throwing ? kChestHeight + aim.distance * 0.12f : shotHeight_, 0.0f};
    const bool bow = !throwing && hud.drawnWeapon;
    const Vector3 point = aim.target->position() + lob;
    Look(eye, forward, bow ? Lofted(eye, point, hud.boltSpeed) : point, aimed,
         careful_ && !throwing ? HeadTolerance(aim.distance) : kAimedDegrees);
    if (!throwing) {
      if (careful_) Zoom(hud, true, now);
      // Past its reach a rifle's rounds barely scratch: close in first, unless the way there is a
      // long detour, which would take the player out of the fight.
      const bool inReach =
          hud.type == QM01::WeaponType::Sniper || aim.distance <= kShootingRange || aim.detour;
      if (bow) {
        Draw(hud, aimed && inReach, now);
      } else {
        // A weapon that fires once a press is let go after each shot, or when a press found it
        // not ready, and pressed again.
        const bool spentPress = hud.semiAuto && firing_ &&
                                (hud.clip < clipAtPress_ || now > pressedAt_ + kPressSeconds);
        const bool wanted = aimed && inReach && hud.clip != 0 && !spentPress && !Resting(hud, now);
        if (wanted && !firing_) {
          clipAtPress_ = hud.clip;
          pressedAt_ = now;
        }
        Fire(wanted);
      }
    }
    Move(forward, Approach(feed, hud, aim));
    // Grenades go at groups; a lone enemy gets one only when none was thrown for long.
    const bool group = GroupAround(feed, aim.target) >= 2;
    const bool inThrowRange = aim.distance > 8.0f && aim.distance < 25.0f;
    if (!throwing && !feed.infected && feed.grenades > 0 && inThrowRange && now >= nextGrenade_ &&
        (group || now - lastThrow_ > 25.0f)) {
      StartThrow(now);
    }
    return;
  }
  if (!throwing) {
    Fire(false);
    if (careful_) {
      Zoom(hud, false, now);
      TopUp(hud, now);
    }
  }
  Ref<Transform> goal = errand_ ? errand_(feed.player->position()) : Ref<Transform>();
  if (!goal) goal = NearestByPath(feed, feed.player->position());
  if (!goal) {
    Move(forward, Vector3::zero());
    controls().Rotate(Vector2::zero());
    return;
  }
  const Vector3 corner = NextCorner(feed.player->position(), goal->position());
  bool aimed = false;
  Look(eye, forward, corner + Vector3{0, eye.y - feed.player->position().y, 0}, aimed);
  Move(forward, corner - feed.player->position());
}

// Reloads an empty magazine, switches away from a weapon with nothing left, and takes a weapon
// laid on the ground when its own runs low.
void PlayerPilot::KeepArmed(HudFeed& feed, const RunnerHud& hud, float now) {
  const bool melee = hud.type == QM01::WeaponType::Zombie || hud.type == QM01::WeaponType::Knife;
  if (melee) return;
  if (hud.clip == 0 && hud.ammo > 0 && now >= nextReload_) {
    controls().Press(CmdEnum::Reload);
    nextReload_ = now + 1.0f;
  }
  const bool spent = hud.clip == 0 && hud.ammo <= 0;
  if (spent && now >= nextSwitch_) {
    Fire(false);
    controls().Press(CmdEnum::SwitchNextWeapon);
    nextSwitch_ = now + 1.5f;
  }
  const bool low = hud.clip >= 0 && hud.clip + std::max(hud.ammo, 0) < 20;
  if (!feed.weaponOffered.empty() && (low || spent) && now >= nextPickUp_) {
    controls().PickUpWeapon(feed.weaponOffered);
    feed.weaponOffered.clear();
    nextPickUp_ = now + 5.0f;
  }
}

bool PlayerPilot::FetchLaidWeapon(HudFeed& feed, const RunnerHud& hud, Vector3 eye, Vector3 forward,
                                  float now) {
  // Where guns lie ready the player takes one first, as the bots do. A taken gun comes with one
  // magazine: once it is dry the hand falls back to the empty knife, and the player goes back to
  // its own assault rifle. A weapon out of reach is given up after a while.
  if (!fetchesLaidWeapons_) return false;
  if (!tookLaidWeapon_ && now > kFetchSeconds) tookLaidWeapon_ = true;
  if (tookLaidWeapon_) {
    if (hud.type == QM01::WeaponType::Knife && now >= nextSwitch_) {
      controls().SwitchWeapon(0);
      nextSwitch_ = now + 1.5f;
    }
    return false;
  }
  Ref<Transform> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<DropWeapon>& laid : engine::FindObjectsOfType<DropWeapon>()) {
    if (!laid || !laid->IsInfinite) continue;
    const float distance = Vector3::Distance(feed.player->position(), laid->transform().position());
    if (distance < best) {
      best = distance;
      nearest = Ref<Transform>(laid->transform());
    }
  }
  if (!nearest) return false;
  Fire(false);
  if (!feed.weaponOffered.empty()) {
    if (now >= nextPickUp_) {
      controls().PickUpWeapon(feed.weaponOffered);
      tookLaidWeapon_ = true;
      nextPickUp_ = now + 1.0f;
    }
    Move(forward, Vector3::zero());
    return true;
  }
  const Vector3 corner = NextCorner(feed.player->position(), nearest->position());
  bool aimed = false;
  Look(eye, forward, corner + Vector3{0, eye.y - feed.player->position().y, 0}, aimed);
  Move(forward, corner - feed.player->position());
  return true;
}

void PlayerPilot::StartThrow(float now) {
  Fire(false);
  controls().Press(CmdEnum::Grenade);
  throwStart_ = now;
  pullStart_ = 0.0f;
  lastThrow_ = now;
  nextGrenade_ = now + 8.0f;
}

bool PlayerPilot::Throwing(const RunnerHud& hud, float now) {
  if (throwStart_ < 0.0f) return false;
  const bool drawn = hud.type == QM01::WeaponType::Prop;
  if (pullStart_ == 0.0f) {
    // The rack draws the grenade once no shot or switch is under way; give up if it does not.
    if (drawn && now > throwStart_ + 0.4f) {
      pullStart_ = now;
      Fire(true);
    } else if (now > throwStart_ + 3.0f) {
      throwStart_ = -1.0f;
      return false;
    }
    return true;
  }
  if (now < pullStart_ + kPullSeconds) return true;
  Fire(false);
  // The rack switches back by itself after the throw.
  if (drawn && now < pullStart_ + kPullSeconds + 2.0f) return true;
  throwStart_ = -1.0f;
  return false;
}

int PlayerPilot::GroupAround(const HudFeed& feed, const Ref<Transform>& target) const {
  int count = 0;
  for (const Ref<Transform>& enemy : feed.Targets()) {
    if (!enemy || !enemy->gameObject().activeInHierarchy()) continue;
    if (Vector3::Distance(enemy->position(), target->position()) < kGroupRadius) ++count;
  }
  return count;
}

PlayerPilot::Aim PlayerPilot::NearestVisible(const HudFeed& feed, Vector3 eye) const {
  Aim best;
  best.distance = std::numeric_limits<float>::infinity();
  for (const Ref<Transform>& enemy : feed.Targets()) {
    float distance = 0.0f;
    if (!InSight(enemy, eye, distance) || distance >= best.distance) continue;
    best.target = enemy;
    best.distance = distance;
  }
  return best;
}

bool PlayerPilot::InSight(const Ref<Transform>& enemy, Vector3 eye, float& distance) const {
  if (!enemy || !enemy->gameObject().activeInHierarchy()) return false;
  const Vector3 chest = enemy->position() + kChest;
  distance = Vector3::Distance(eye, chest);
  return distance <= 60.0f && !engine::Physics::Linecast(eye, chest, kWorldMask,
                                                         engine::QueryTriggerInteraction::Ignore);
}

PlayerPilot::Aim PlayerPilot::ChooseTarget(const HudFeed& feed, Vector3 eye) {
  const auto& targets = feed.Targets();
  Aim aim;
  const bool listed = std::find(targets.begin(), targets.end(), target_) != targets.end();
  if (!listed || !InSight(target_, eye, aim.distance))
    aim = NearestVisible(feed, eye);
  else
    aim.target = target_;
  target_ = aim.target;
  return aim;
}

Vector3 PlayerPilot::Approach(const HudFeed& feed, const RunnerHud& hud, const Aim& aim) const {
  // Closes in on far targets, holds still at fighting range; a zombie's arm and a blade reach
  // only arm's length.
  const bool melee = feed.infected || hud.type == QM01::WeaponType::Knife;
  const Vector3 at = feed.player->position();
  if (aim.detour) return Vector3::zero();
  if (aim.distance > (melee ? kArmReach : kFightingRange))
    return NextCorner(at, aim.target->position()) - at;
  if (careful_ && !melee && aim.distance < kKeepAway) return at - aim.target->position();
  return Vector3::zero();
}

float PlayerPilot::HeadTolerance(float distance) {
  // Half the head's width as seen from here: a wider error sends the round past it.
  return Mathf::Clamp(Mathf::Atan2(kHeadRadius, distance) * Mathf::Rad2Deg, kFinestAim,
                      kAimedDegrees);
}

void PlayerPilot::Draw(const RunnerHud& hud, bool aimed, float now) {
  // A bow shoots when let go and flies true only at full draw: it is drawn while the aim
  // settles, and a fresh draw would swallow the release before the bolt is off.
  if (loosing_ && (hud.clip < clipAtLoose_ || now > loosedAt_ + kLooseSeconds)) loosing_ = false;
  if (firing_) {
    if (hud.draw < 1.0f || !aimed) return;
    Fire(false);
    loosing_ = true;
    clipAtLoose_ = hud.clip;
    loosedAt_ = now;
    return;
  }
  Fire(hud.clip != 0 && !loosing_);
}

bool PlayerPilot::Resting(const RunnerHud& hud, float now) {
  // An automatic weapon's spread grows with every round of a burst: short bursts, with a rest
  // for the sights to settle, put more of them on target.
  if (!careful_ || hud.semiAuto) return false;
  if (firing_ && clipAtPress_ - hud.clip >= kBurstRounds) restUntil_ = now + kBurstRest;
  return now < restUntil_;
}

void PlayerPilot::Zoom(const RunnerHud& hud, bool in, float now) {
  // The sights go up for a fight and down to walk on; the aim button toggles them.
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const bool gun = hud.type != QM01::WeaponType::Knife && hud.type != QM01::WeaponType::Prop &&
                   hud.type != QM01::WeaponType::Zombie;
  if (!player || player->zoomed == (in && gun) || now < nextZoom_) return;
  nextZoom_ = now + 1.0f;
  controls().Press(CmdEnum::Aim);
}

void PlayerPilot::TopUp(const RunnerHud& hud, float now) {
  // Between fights a half-empty magazine is reloaded rather than run dry in the next one.
  const bool gun = hud.type != QM01::WeaponType::Knife && hud.type != QM01::WeaponType::Zombie &&
                   hud.type != QM01::WeaponType::Prop;
  if (!gun || hud.ammo <= 0 || hud.clip < 0 || hud.clip * 2 > hud.magazine) return;
  if (now < nextReload_) return;
  controls().Press(CmdEnum::Reload);
  nextReload_ = now + 2.0f;
}

bool PlayerPilot::Detoured(Vector3 from, Vector3 to) {
  engine::NavMeshPath path;
  if (!engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path)) return true;
  if (path.status() != engine::NavMeshPathStatus::PathComplete) return true;
  float walk = 0.0f;
  Vector3 last = from;
  for (const Vector3& corner : path.corners()) {
    walk += Vector3::Distance(last, corner);
    last = corner;
  }
  return walk > kDetourFactor * Vector3::Distance(from, to) + kDetourSlack;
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

void PlayerPilot::Look(Vector3 eye, Vector3 forward, Vector3 point, bool& aimed, float tolerance) {
  const Vector3 wanted = point - eye;
  const float yawError = Mathf::DeltaAngle(Yaw(forward), Yaw(wanted));
  const float pitchError = Pitch(wanted) - Pitch(forward);
  aimed = std::abs(yawError) < tolerance && std::abs(pitchError) < tolerance;
  controls().Rotate(Vector2{Mathf::Clamp(yawError * kLookGain, -kMaxLook, kMaxLook),
                            Mathf::Clamp(pitchError * kLookGain, -kMaxLook, kMaxLookUp)});
}

void PlayerPilot::Move(Vector3 forward, Vector3 direction) {
  direction.y = 0.0f;
  if (direction.sqrMagnitude() < 0.01f) {
    controls().Move(Vector3::zero());
    return;
  }
  Vector3 ahead{forward.x, 0.0f, forward.z};
  ahead = ahead.normalized();
  const Vector3 right{ahead.z, 0.0f, -ahead.x};
  const Vector3 d = direction.normalized();
  controls().Move(Vector3{Vector3::Dot(d, right), Vector3::Dot(d, ahead), 0.0f});
}

void PlayerPilot::Fire(bool on) {
  if (on == firing_) return;
  firing_ = on;
  controls().Fire(on);
}
