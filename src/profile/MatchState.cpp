/*
 * Gives lower-level code one access point to the running match. Current returns whatever Install
 * stored last; before that it returns an inert object that answers with defaults and ignores
 * requests, so callers need no check for a missing match.
 */
#include "profile/MatchState.h"

namespace QM01 {
namespace {

class NoMatch : public MatchState {
 public:
  bool IsGameOver() const override { return false; }
  ::GameMode CurGameMode() const override { return ::GameMode::Team; }
  void SetIsGameStart(bool) override {}
  void GamePause() override {}
  void PlaySound(const std::string&, float) override {}
  void PlaySound(const std::shared_ptr<engine::AudioClip>&, float) override {}
  std::shared_ptr<engine::AudioClip> GetSound(const std::string&) override { return nullptr; }
  void AddToAudioList(const engine::Ref<engine::AudioSource>&) override {}
};

// Function-local statics are built on first use, so Install may run even from another file's
// static initializer.
MatchState*& Installed() {
  static NoMatch none;
  static MatchState* current = &none;
  return current;
}

}  // namespace

MatchState& MatchState::Current() { return *Installed(); }

void MatchState::Install(MatchState& state) { Installed() = &state; }

}  // namespace QM01
