/*
 * An action for tests that does no work of its own: Enter, Execute and Exit each call the base
 * class and then write "call:label" into a log. Several actions can share one log, so a test reads
 * the order of calls across all of them from a single list.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "npc/ActionEnum.h"
#include "npc/ai/ActionBase.h"

// An action that writes its calls into a shared log, e.g. "enter:Idle".
class RecordingAction : public Hx::AI::ActionBase<ActionEnum> {
 public:
  RecordingAction(ActionEnum label, Hx::AI::GameDataPtr gameData,
                  std::shared_ptr<std::vector<std::string>> log)
      : ActionBase(std::move(gameData)), label_(label), log_(std::move(log)) {}

  ActionEnum Label() const override { return label_; }
  // The priority is the same for every label, so it cannot decide between two recording actions.
  int Priority() const override { return 0; }
  // The action does not finish by itself; it reports the value last given to SetIsFinished, false
  // at the start.
  bool IsFinished() const override { return finished_; }
  void SetIsFinished(bool value) override { finished_ = value; }

  void Enter() override {
    ActionBase::Enter();
    Record("enter");
  }
  void Execute() override {
    ActionBase::Execute();
    Record("execute");
  }
  void Exit() override {
    ActionBase::Exit();
    Record("exit");
  }

  // The guarded and silent blackboard reads, opened up for tests.
  template <class T>
  bool Guarded(std::string_view key, T& cache) const {
    return ReadGameData(key, cache);
  }
  template <class T>
  bool Silent(std::string_view key, T& cache) const {
    return TryReadGameData(key, cache);
  }

 private:
  void Record(const char* what) {
    // The log may be null; the action then runs as usual and records nothing.
    if (log_)
      log_->push_back(std::string(what) + ":" +
                      std::string(engine::EnumNames<ActionEnum>::Name(label_)));
  }

  ActionEnum label_;
  std::shared_ptr<std::vector<std::string>> log_;
  bool finished_ = false;
};
