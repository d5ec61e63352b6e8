/*
 * Keeps the last route plan between two points and answers from it while both ends stay near; a
 * failed or too short plan is kept the same way.
 */
#include "player/body/GuidePath.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

using engine::Vector3;

GuidePath::Plan GuidePath::Update(Vector3 from, Vector3 goal) {
  if (planned_ && Vector3::Distance(from, from_) <= kReplanDistance &&
      Vector3::Distance(goal, goal_) <= kReplanDistance) {
    return plan_;
  }
  planned_ = true;
  // The ends move only with a new plan, so many small steps still add up to a replan.
  from_ = from;
  goal_ = goal;
  engine::NavMeshPath path;
  if (!engine::NavMesh::CalculatePath(from, goal, engine::NavMesh::AllAreas, path)) {
    plan_ = Plan::NoPath;
  } else if (path.corners().size() < 3) {
    // Two corners are just the start and the goal, with no turn between.
    plan_ = Plan::TooShort;
  } else {
    plan_ = Plan::Turn;
    turn_ = path.corners()[1];
  }
  return plan_;
}
