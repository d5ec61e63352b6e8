#pragma once
#include "npc/ai/IFsmState.h"

namespace Hx::AI {

// A state that knows its priority and reports when it is done.
template <class TAction>
class IAction : public IFsmState<TAction> {
 public:
  virtual int Priority() const = 0;
  virtual bool IsFinished() const = 0;
};

}  // namespace Hx::AI
