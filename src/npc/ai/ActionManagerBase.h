#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "npc/ai/ActionStateFSM.h"
#include "npc/ai/GameData.h"
#include "npc/ai/IActionManager.h"

namespace Hx::AI {

// A label-keyed action registry over a state machine. The machine learns the actions once, at
// Initialize; later AddAction/Remove change only the registry.
template <class TAction>
class ActionManagerBase : public IActionManager<TAction> {
 public:
  using Action = std::shared_ptr<IAction<TAction>>;

  TAction CurActionLabel() const override { return curActionLabel_; }
  const Action& CurAction() const override { return curAction_; }
  Action PreAction() const override { return preAction_; }

  // The first registration of a label stays.
  void AddAction(Action action) override {
    if (!action) return;
    _actionDic.emplace(action->Label(), std::move(action));
  }

  void Remove(TAction actionLabel) override { _actionDic.erase(actionLabel); }

  Action GetAction(TAction actionLabel) const override {
    auto found = _actionDic.find(actionLabel);
    return found == _actionDic.end() ? nullptr : found->second;
  }

  void FrameFun() override { _actionFsm.FrameFun(); }

  void ExcuteNewState(TAction actionLabel) override {
    auto found = _actionDic.find(actionLabel);
    if (found == _actionDic.end()) {
      engine::Log::Error("动作" + std::string(engine::EnumNames<TAction>::Name(actionLabel)) +
                         "不在当前动作缓存内");
      return;
    }
    preAction_ = curAction_;
    curActionLabel_ = actionLabel;
    curAction_ = found->second;
    _actionFsm.ExcuteNewState(actionLabel);
    SwitchAni = true;
  }

  void AddActionCompleteListener(std::function<void()>) override {
    throw std::logic_error("not implemented");
  }

  // Set by every switch; the body's animation step consumes it.
  bool SwitchAni = false;
  GameDataPtr GameData;

 protected:
  explicit ActionManagerBase(GameDataPtr gameData) : GameData(std::move(gameData)) {}

  virtual void InitActions() = 0;

  // Construction's second half; a derived constructor calls it, since a base constructor cannot
  // reach the derived InitActions.
  void Initialize() {
    InitActions();
    InitFsm();
  }

  std::map<TAction, Action> _actionDic;
  // Held in place: every NPC's frame runs through it, and a separate object cost one more
  // cache miss per NPC each frame.
  ActionStateFSM<TAction> _actionFsm;

 private:
  void InitFsm() {
    for (const auto& [label, action] : _actionDic) _actionFsm.AddState(label, action);
  }

  TAction curActionLabel_{};
  Action curAction_;
  Action preAction_;
};

}  // namespace Hx::AI
