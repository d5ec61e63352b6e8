/*
 * Sets the contract for keeping actions under their labels, switching between them and running the
 * current one once a frame.
 */
#pragma once
#include <functional>
#include <memory>

#include "npc/ai/IAction.h"

namespace Hx::AI {

template <class TAction>
class IActionManager {
 public:
  virtual ~IActionManager() = default;

  virtual TAction CurActionLabel() const = 0;
  // Returned by reference, so a later switch may change what it shows; copy the pointer to hold on
  // to an action across ExcuteNewState.
  virtual const std::shared_ptr<IAction<TAction>>& CurAction() const = 0;
  virtual std::shared_ptr<IAction<TAction>> PreAction() const = 0;
  virtual void AddAction(std::shared_ptr<IAction<TAction>> action) = 0;
  virtual void Remove(TAction actionLabel) = 0;
  virtual std::shared_ptr<IAction<TAction>> GetAction(TAction actionLabel) const = 0;
  virtual void FrameFun() = 0;
  virtual void ExcuteNewState(TAction actionLabel) = 0;
  virtual void AddActionCompleteListener(std::function<void()> actionComplete) = 0;
};

}  // namespace Hx::AI
