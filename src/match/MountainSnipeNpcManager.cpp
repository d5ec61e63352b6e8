/*
 * Runs the bot side of a mountain-snipe match. AddCreatePoint picks one vantage point for the
 * player and gathers the enemy points; CreateNpc later builds each bot, and FrameFun asks the
 * level base for the next one after stepping those alive. The enemy points serve twice, as spawn
 * points and as the avoid points handed to the bots. AddCreatePoint has to run before any
 * CreateNpc call, because it also fetches the PVE info that supplies the bots' damage.
 */
#include "match/MountainSnipeNpcManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "match/PveDecisions.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "profile/GameInfoProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVEInfoModel.h"

namespace {

using engine::Ref;
using engine::Transform;

constexpr int kBaseHp = 30;
constexpr int kHpPerLevel = 5;
constexpr int kMaxHp = 150;
// Bot weapon draw over 0..99: from here up a rifle, below a pistol.
constexpr int kAkmsBand = 50;

}  // namespace

// Level 10 gives 10 * 5 + 30 = 80. Level 24 gives exactly 150, and higher levels stay there.
int MountainSnipeNpcManager::BotHp(int lastLevelId) {
  // In 64 bits: a damaged save's level must not overflow the product.
  const long long hp = static_cast<long long>(lastLevelId) * kHpPerLevel + kBaseHp;
  return static_cast<int>(std::min<long long>(hp, kMaxHp));
}

void MountainSnipeNpcManager::AddCreatePoint() {
  m_PveInfoModel = QM01::GameInfoProxy::Instance().MountainSnipeInfo;
  std::vector<Ref<Transform>> vantage;
  CollectPoints("PlayerPoint", vantage);
  // With no vantage point m_PlayerCreatePoint stays empty, and CreatePlayer then returns an empty
  // Ref.
  if (!vantage.empty()) {
    m_PlayerCreatePoint = vantage[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(vantage.size())))];
  }
  CollectPoints("EnemyPoint", m_CreatePointList);
}

void MountainSnipeNpcManager::AddAvoidPoint() { CollectPoints("EnemyPoint", AvoidPointList); }

Ref<Transform> MountainSnipeNpcManager::CreatePlayer() {
  return CreatePlayerAt(m_PlayerCreatePoint);
}

void MountainSnipeNpcManager::CreateNpc(const std::string& name,
                                        const Ref<Transform>& createPoint) {
  const Ref<Npc> npc = CreateNpcBody("Terrorist", createPoint);
  if (!npc) return;
  const int hp = BotHp(QM01::MountainSnipeChapterProxy::Instance().GetLastChapter().LastLevelId());
  npc->Init(name, &AvoidPointList, LiveList(playerList_), NpcCamp::Terrorist, hp,
            m_PveInfoModel->EnemyDamage, true, false, 0.0f);
  if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(createPoint->position());
  npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  // It picks no target until a hit wakes it.
  npc->IsShootTarget = false;
  npc->SetEquipWeapon(engine::Random::Range(0, 100) >= kAkmsBand ? NpcWeapon::AKMS : NpcWeapon::M9,
                      1.0f);
  EnlistEnemy(npc);
}

void MountainSnipeNpcManager::FrameFun() {
  NpcManager::FrameFun();
  // On a test map the bots already listed are still stepped, but none are sent in.
  if (IsTestMap()) return;
  SpawnNext();
  rules_.TickDelay(engine::Time::deltaTime());
}

void MountainSnipeNpcManager::TuneDecisions(PveDecisions& table) const {
  table.randomMoveRests = true;
}
