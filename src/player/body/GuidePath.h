#pragma once
#include "engine/core/Vector3.h"

// The guide arrow's route to the enemy it points at. The arrow needs only the route's next turn,
// so the route is planned on the navigation mesh again only once either end has moved off the
// ends of the last plan: a plan a frame cost more than the rest of the arrow's frame.
class GuidePath {
 public:
  enum class Plan { NoPath, TooShort, Turn };

  // How far an end may move before the route is planned again.
  static constexpr float kReplanDistance = 0.5f;

  // The route from `from` to `goal`: none found, too short to need the arrow, or one with a turn.
  Plan Update(engine::Vector3 from, engine::Vector3 goal);
  // The route's next turn after its start; meaningful while the plan is Turn.
  engine::Vector3 turn() const { return turn_; }

 private:
  bool planned_ = false;
  engine::Vector3 from_;
  engine::Vector3 goal_;
  Plan plan_ = Plan::NoPath;
  engine::Vector3 turn_;
};
