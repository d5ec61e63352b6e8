/*
 * Adds to the inherited walk a check, made each frame, that the target is still in the manager's
 * AvoidPointList.
 */
#include "npc/actions/MoveToHidePointAction.h"

#include <algorithm>

#include "match/NpcManager.h"
#include "npc/actions/ActionSteps.h"
#include "profile/MatchState.h"

namespace {
constexpr StuckRule kStuck{1.0f, true, true};

bool IsAvoidPoint(const engine::Ref<engine::Transform>& point) {
  const std::shared_ptr<NpcManager>& manager = NpcManager::Running();
  // Without a running manager no point qualifies, so the walk finishes at its first frame step.
  if (!manager) return false;
  const auto& points = manager->AvoidPointList;
  return std::find(points.begin(), points.end(), point) != points.end();
}
}  // namespace

void MoveToHidePointAction::Execute() {
  WalkToMoveTargetAction::Execute();
  Walk(kStuck);
  if (!IsAvoidPoint(m_TargetTran)) Finish();
}
