/*
 * Runs a numbered PVE level: places the player and the bots, and keeps one of the bots hunting.
 * AddCreatePoint must come first, because it fetches the level record and the spawn points that
 * the placing methods read. FrameFun then drives the level, topping up the bots, choosing a hunter
 * and advancing the delay in rules_. NpcFindPlayer and RemoveDead share m_FindPlayerNum, which has
 * to match the number of living hunters for a new one to be chosen.
 */
#include "match/PveNpcManager.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "match/LevelDifficultyManager.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/body/FPSPlayer.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVEInfoModel.h"

namespace {

using engine::Ref;
using engine::Transform;

// The player starts only at spawn points lower than this.
constexpr float kPlayerStartMaxHeight = 2.0f;

}  // namespace

// The numbers are positions in m_CreatePointList: level 1 puts the player at 3 and bots at 5 and
// 8. Other levels give null, which means a random start for the player and no bots placed in
// advance.
const PveNpcManager::FixedLayout* PveNpcManager::LayoutOf(int levelId) {
  static const FixedLayout kLevel1{3, {5, 8}};
  static const FixedLayout kLevel2{13, {16, 17, 0}};
  if (levelId == 1) return &kLevel1;
  if (levelId == 2) return &kLevel2;
  return nullptr;
}

void PveNpcManager::AddCreatePoint() {
  m_PveInfoModel = QM01::GameInfoProxy::Instance().PVEInfo;
  CollectPoints("PathPoint", m_CreatePointList);
}

void PveNpcManager::AddAvoidPoint() { CollectPoints("AvoidPoint", AvoidPointList); }

Ref<Transform> PveNpcManager::CreateLevelPlayer() {
  const FixedLayout* layout = LayoutOf(m_PveInfoModel->CurrentLevelId);
  return CreatePlayer(layout ? CreatePoint(layout->player) : Ref<Transform>());
}

void PveNpcManager::PlaceFirstBots() {
  const FixedLayout* layout = LayoutOf(m_PveInfoModel->CurrentLevelId);
  if (!layout) return;
  for (const std::size_t index : layout->bots) CreateNpc(m_BotName, CreatePoint(index));
  // Reset after the loop, so the count starts from zero whatever creating the fixed bots did to
  // it.
  TotalNpcNum = 0;
}

std::vector<Ref<Transform>> PveNpcManager::TestMapPoints() const {
  std::vector<Ref<Transform>> points;
  const Ref<engine::SceneObject> level = engine::SceneObject::Find("LevelPoint");
  if (!level) return points;
  for (int i = 0; i < level->transform().childCount(); ++i) {
    const Ref<Transform> group = level->transform().GetChild(i);
    for (int j = 0; j < group->childCount(); ++j) points.push_back(group->GetChild(j));
  }
  return points;
}

// A scene with fewer points than the layout expects yields an empty reference and a warning
// instead of a read past the end of the list.
Ref<Transform> PveNpcManager::CreatePoint(std::size_t index) const {
  if (index < m_CreatePointList.size()) return m_CreatePointList[index];
  engine::Log::Warning("PathPoint has no point " + std::to_string(index) +
                       " for the level's fixed layout");
  return {};
}

Ref<Transform> PveNpcManager::CreatePlayer(Ref<Transform> createPoint) {
  // Also reached when a fixed layout's index has no point, so such a level falls back to a random
  // low start.
  if (!createPoint) {
    std::vector<Ref<Transform>> low;
    for (const Ref<Transform>& point : m_CreatePointList) {
      if (point && point->position().y < kPlayerStartMaxHeight) low.push_back(point);
    }
    if (low.empty()) {
      engine::Log::Warning("no PathPoint lower than 2 units for the player's start");
      return {};
    }
    createPoint =
        low[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(low.size())))];
  }
  // Keeps only the heading, so a tilted spawn point does not tilt the player: angles of (10, 90,
  // 5) become (0, 90, 0). This turns the scene's own point, not a copy.
  createPoint->SetRotation(engine::Quaternion::Euler(0.0f, createPoint->eulerAngles().y, 0.0f));
  return CreatePlayerAt(createPoint);
}

void PveNpcManager::CreateNpc(const std::string& name, const Ref<Transform>& createPoint) {
  const Ref<Npc> npc = CreateNpcBody("Terrorist", createPoint);
  if (!npc) return;
  const int hp = LevelDifficultyManager::BotHp(LevelDifficultyManager::Tiers(),
                                               m_PveInfoModel->CurrentLevelId);
  // Init comes before the first action and the weapon, and the bot is enlisted last, when it is
  // fully set up.
  npc->Init(name, &AvoidPointList, LiveList(playerList_), NpcCamp::Terrorist, hp,
            m_PveInfoModel->EnemyDamage, true, false, 0.0f);
  if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(createPoint->position());
  npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  npc->SetEquipWeapon(DrawBotWeapon(), 1.0f);
  EnlistEnemy(npc);
}

void PveNpcManager::FrameFun() {
  NpcManager::FrameFun();
  // A test map stops here: no spawning, no hunter and no delayed action.
  if (IsTestMap()) return;
  ShowPathHint();
  SpawnNext();
  NpcFindPlayer();
  rules_.TickDelay(engine::Time::deltaTime());
}

void PveNpcManager::ShowPathHint() {
  // Time is added only while the value is zero or below, so it stops just past zero. Set to -1, it
  // climbs for about one second.
  if (FPSPlayer::Instance && FPSPlayer::Instance->ShowPahtTime <= 0.0f)
    FPSPlayer::Instance->ShowPahtTime += engine::Time::deltaTime();
}

void PveNpcManager::NpcFindPlayer() {
  // The second test also covers an empty list, where 0 is not less than 0.
  if (m_FindPlayerNum >= m_MaxFindPlayerNum ||
      m_FindPlayerNum >= static_cast<int>(NpcList.size())) {
    return;
  }
  for (const Ref<Npc>& npc : NpcList) {
    if (!npc || npc->IsFindPlayer() || npc->Hp() <= 0) continue;
    const auto& action = npc->GetActionManager().CurAction();
    // A bot without a current action counts as idle. Only resting or wandering bots are drafted,
    // so a shot or reload is not cut short.
    const ActionEnum label = action ? action->Label() : ActionEnum::Idle;
    if (label != ActionEnum::Idle && label != ActionEnum::MoveToHidePoint &&
        label != ActionEnum::RandonMove) {
      continue;
    }
    npc->SetIsFindPlayer(true);
    npc->GetActionManager().ExcuteNewState(ActionEnum::FindPlayer);
    // One bot at most is drafted per call.
    ++m_FindPlayerNum;
    return;
  }
}

void PveNpcManager::RemoveDead(const Ref<Npc>& npc) {
  // Frees the hunter's place before the base class removes the bot. Without this the count would
  // stay at its maximum of 1 and no other bot would take over the hunt.
  if (npc->IsFindPlayer()) --m_FindPlayerNum;
  LevelNpcManager::RemoveDead(npc);
}
