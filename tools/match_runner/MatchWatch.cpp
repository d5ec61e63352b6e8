#include "MatchWatch.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "match/GameManager.h"
#include "match/NpcManager.h"
#include "npc/Bullet.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

constexpr int kSceneryLayerMask = static_cast<int>(1u << 31);
// Closer than this to where it stood, an NPC has not moved on.
constexpr float kStandingRadius = 0.5f;

// The agent walks a path it has not finished: a stop, an arrival or no path at all is a wait.
bool Walking(const engine::NavMeshAgent& agent) {
  return agent.enabled() && agent.isOnNavMesh() && agent.hasPath() && !agent.isStopped() &&
         agent.remainingDistance() > agent.stoppingDistance + kStandingRadius;
}

bool HasRounds(const WeaponBehavior& weapon) {
  return weapon.meleeSwingDelay > 0.0f || weapon.bulletsLeft() > 0 || weapon.ammo > 0;
}

}  // namespace

MatchWatch::MatchWatch() {
  Bullet::bodyHitWatch = [this](engine::Vector3 eye, const engine::RaycastHit& hit) {
    if (engine::Physics::Linecast(eye, hit.point, kSceneryLayerMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
      ++hitsThroughScenery;
    }
  };
}

MatchWatch::~MatchWatch() { Bullet::bodyHitWatch = nullptr; }

void MatchWatch::Step() {
  const float now = engine::Time::time();
  const auto manager = GameManager::Instance().NpcManager();
  if (!manager) return;
  std::map<const Npc*, Standing> still;
  // The mode's own roster: walking every scene object each frame would flush the caches the
  // next frame's timing depends on.
  for (const engine::Ref<Npc>& npc : manager->NpcList) {
    if (!npc || !npc->m_NavMeshAgent || !Walking(*npc->m_NavMeshAgent)) continue;
    const engine::Vector3 at = npc->transform().position();
    Standing standing{at, now};
    if (const auto before = standing_.find(npc.get()); before != standing_.end()) {
      if (engine::Vector3::Distance(before->second.at, at) < kStandingRadius)
        standing = before->second;
    }
    longestStallSeconds = std::max(longestStallSeconds, now - standing.since);
    still.emplace(npc.get(), standing);
  }
  standing_ = std::move(still);
}

void MatchWatch::Finish() {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  if (!player || !player->PlayerWeaponsComponent) return;
  if (player->FPSWalkerComponent && player->FPSWalkerComponent->hideWeapon) {
    // Hidden: only a switch to another weapon would help, and the pilot switches when empty.
    const WeaponBehavior* current = player->WeaponBehaviorComponent.get();
    if (!current || !current->EmptyReserveWeapon()) {
      playerCouldFire = false;
      return;
    }
  }
  const PlayerWeapons& rack = *player->PlayerWeaponsComponent;
  playerCouldFire = false;
  for (int position = 0; position < static_cast<int>(rack.weaponOrder.size()); ++position) {
    const engine::Ref<WeaponBehavior> weapon = rack.WeaponAt(position);
    if (weapon && weapon->haveWeapon && HasRounds(*weapon)) playerCouldFire = true;
  }
}
