#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "HudFeed.h"
#include "ReviveAnswer.h"
#include "RunnerHud.h"
#include "engine/scene/Ref.h"

// The runner's pilot playing the match the menu started, through the HUD's touch controls, with
// what the match tells its HUD collected from before the match begins.
class MatchPlay {
 public:
  using Frame = std::function<void()>;
  // A failure of the match, said without the script's place.
  struct Failure {
    std::string message;
  };

  // Starts listening for the next match; again after each match, in the menu.
  void Listen();
  // Waits at most `waitFrames` for the match to start, then plays it to its result. The revive
  // offer is answered with `revive`. Throws Failure when no match starts or none ends.
  void Play(const Frame& frame, ReviveAnswer::Choice revive, int waitFrames);

  // The last match's result: won, lost, or none when it did not settle.
  const std::optional<bool>& lastResult() const { return lastResult_; }

 private:
  void PlayToResult(const Frame& frame);

  std::unique_ptr<HudFeed> feed_;
  engine::Ref<RunnerHud> hud_;
  std::optional<bool> lastResult_;
};
