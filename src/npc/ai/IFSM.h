/*
 * Sets the contract for a machine that holds states by label, switches between them and steps the
 * current one.
 */
#pragma once
#include <memory>

#include "npc/ai/IFsmState.h"

namespace Hx::AI {

template <class TLabel>
class IFSM {
 public:
  virtual ~IFSM() = default;

  virtual void AddState(TLabel label, std::shared_ptr<IFsmState<TLabel>> state) = 0;
  virtual void ExcuteNewState(TLabel newState) = 0;
  virtual void FrameFun() = 0;
};

}  // namespace Hx::AI
