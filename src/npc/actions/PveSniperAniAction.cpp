/*
 * Holds the NPC still for kAimTime while the HUD shows a warning marker for it. Each frame tests
 * the line from the NPC to the main camera; world geometry in between removes the marker and
 * finishes early, otherwise the clock does.
 */
#include "npc/actions/PveSniperAniAction.h"

#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/GameLayers.h"
#include "framework/ViewDispatcher.h"
#include "npc/AIConfig.h"
#include "npc/NpcViewEvents.h"
#include "npc/actions/ActionSteps.h"

using HxFramework::GameLayers;

void PveSniperAniAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
  m_AniTime = kAimTime;
  // The HUD's sniper warning marker: [transform, seconds].
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      NpcViewEvents::AddPveSniperTip,
      engine::Payload(std::vector<engine::Payload>{m_SelfTran, kAimTime}));
}

void PveSniperAniAction::Execute() {
  NpcAction::Execute();
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  // The line starts CharacterHight above the NPC's position. With no main camera the test is
  // skipped and only the clock can end the action.
  if (m_SelfTran && camera &&
      engine::Physics::Linecast(
          m_SelfTran->position() + engine::Vector3::up() * AIConfig::CharacterHight,
          camera->transform().position(), GameLayers::WorldMask)) {
    // Only a blocked line sends the removal; when time runs out none is sent, the marker having
    // been given the same kAimTime on entry.
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(NpcViewEvents::RemovePveSniperTip,
                                                          engine::Payload(m_SelfTran));
    Finish();
  }
  m_AniTime -= engine::Time::deltaTime();
  if (m_AniTime <= 0.0f) Finish();
}
