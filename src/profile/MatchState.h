#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "profile/GameMode.h"

namespace QM01 {

// What the code below the match asks of the running match: whether it is over, its mode, the
// pause and the start, and its sounds. The match library installs the real one when it loads;
// without it no match has begun: not over, the default mode, and sounds are dropped.
class MatchState {
 public:
  virtual ~MatchState() = default;

  virtual bool IsGameOver() const = 0;
  virtual ::GameMode CurGameMode() const = 0;
  // The player has taken control: the match clock may run.
  virtual void SetIsGameStart(bool value) = 0;
  // Opens the pause panel and stops the game.
  virtual void GamePause() = 0;

  // By name under the game's sound folder, at a volume scale of 0 to 1.
  virtual void PlaySound(const std::string& soundName, float volume) = 0;
  virtual void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) = 0;
  // The clip under the game's sound folder; empty when there is none.
  virtual std::shared_ptr<engine::AudioClip> GetSound(const std::string& soundName) = 0;
  // From now on the source follows the sound-effect volume.
  virtual void AddToAudioList(const engine::Ref<engine::AudioSource>& source) = 0;

  static MatchState& Current();
  // Kept for the whole run; tests do not reset it.
  static void Install(MatchState& state);
};

}  // namespace QM01
