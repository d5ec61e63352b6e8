#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "npc/ai/IFSM.h"

namespace Hx::AI {

// The machine under an action manager: it only enters, runs and leaves the states it was given.
template <class TLabel>
class ActionStateFSM : public IFSM<TLabel> {
 public:
  void AddState(TLabel label, std::shared_ptr<IFsmState<TLabel>> state) override {
    _stateDic[label] = std::move(state);
  }

  // Leaving and entering happen even when the label is the current one, so re-entering restarts.
  void ExcuteNewState(TLabel newState) override {
    auto found = _stateDic.find(newState);
    if (found == _stateDic.end()) {
      engine::Log::Error("状态机内不包含此状态对象:" +
                         std::string(engine::EnumNames<TLabel>::Name(newState)));
      return;
    }
    _previousState = _currentState;
    _currentState = found->second;
    if (_previousState) _previousState->Exit();
    if (_currentState) _currentState->Enter();
  }

  void FrameFun() override {
    if (_currentState && _currentState->ExcuteState() != ActionExcuteState::EXIT) {
      _currentState->Execute();
    }
  }

 private:
  std::map<TLabel, std::shared_ptr<IFsmState<TLabel>>> _stateDic;
  std::shared_ptr<IFsmState<TLabel>> _currentState;
  std::shared_ptr<IFsmState<TLabel>> _previousState;
};

}  // namespace Hx::AI
