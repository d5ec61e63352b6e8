#pragma once
#include "npc/ai/ActionExcuteState.h"

namespace Hx::AI {

// One state of a label-keyed state machine.
template <class TLabel>
class IFsmState {
 public:
  virtual ~IFsmState() = default;

  virtual ActionExcuteState ExcuteState() const = 0;
  virtual TLabel Label() const = 0;
  virtual void Enter() = 0;
  virtual void Execute() = 0;
  virtual void Exit() = 0;
};

}  // namespace Hx::AI
