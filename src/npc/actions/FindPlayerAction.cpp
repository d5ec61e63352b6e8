#include "npc/actions/FindPlayerAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/NpcPlayerLink.h"
#include "npc/actions/ActionSteps.h"

void FindPlayerAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  m_TargetTran = NpcPlayerLink::Transform();
  chased_.reset();
  if (!m_NavMeshAgent) return;
  if (m_TargetTran) Chase(m_TargetTran->position());
  m_NavMeshAgent->SetIsStopped(false);
}

void FindPlayerAction::Execute() {
  NpcAction::Execute();
  if (!m_NavMeshAgent || !m_TargetTran) return;
  const engine::Vector3 target = m_TargetTran->position();
  // A path search a frame per chaser costs more than the rest of its step: the path is searched
  // again only once the player has moved or something else has changed the agent's path.
  if (chased_ && m_NavMeshAgent->hasPath() && SameSpot(chased_->target, target) &&
      SameSpot(chased_->end, m_NavMeshAgent->destination())) {
    return;
  }
  Chase(target);
}

bool FindPlayerAction::SameSpot(engine::Vector3 a, engine::Vector3 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

void FindPlayerAction::Chase(engine::Vector3 target) {
  chased_.reset();
  if (m_NavMeshAgent->SetDestination(target))
    chased_ = Chased{target, m_NavMeshAgent->destination()};
}
