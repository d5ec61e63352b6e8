#pragma once
#include <string>

#include "profile/GameMode.h"

namespace QM01 {

// What the code below the match asks of the running match: whether it is over, its mode, and a
// sound to play. The match library installs the real one when it loads; without it no match has
// begun: not over, the default mode, and sounds are dropped.
class MatchState {
 public:
  virtual ~MatchState() = default;

  virtual bool IsGameOver() const = 0;
  virtual ::GameMode CurGameMode() const = 0;
  // By name under the game's sound folder, at a volume scale of 0 to 1.
  virtual void PlaySound(const std::string& soundName, float volume) = 0;

  static MatchState& Current();
  // Kept for the whole run; tests do not reset it.
  static void Install(MatchState& state);
};

}  // namespace QM01
