/*
 * Runs the inherited walk each frame under the stuck rule below.
 */
#include "npc/actions/EscapeAction.h"

#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, false, false};
}  // namespace

void EscapeAction::Execute() {
  WalkToMoveTargetAction::Execute();
  Walk(kStuck);
}
