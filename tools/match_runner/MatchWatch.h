#pragma once
#include <map>

#include "engine/core/Vector3.h"

class Npc;

// Watches a running match for what no result line shows by itself: NPCs that stand still while
// their agent walks a path, NPC bullets that hit a body with scenery between the shooter's eye
// and the hit, and whether the player could still fire when the match ended.
class MatchWatch {
 public:
  MatchWatch();
  ~MatchWatch();
  MatchWatch(const MatchWatch&) = delete;
  MatchWatch& operator=(const MatchWatch&) = delete;

  // After each frame.
  void Step();
  // Once, at the end of the match.
  void Finish();

  float longestStallSeconds = 0.0f;
  int hitsThroughScenery = 0;
  bool playerCouldFire = true;

 private:
  struct Standing {
    engine::Vector3 at;
    float since = 0.0f;
  };
  std::map<const Npc*, Standing> standing_;
};
