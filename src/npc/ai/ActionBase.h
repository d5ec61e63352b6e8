#pragma once
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "npc/ai/GameData.h"
#include "npc/ai/IAction.h"

namespace Hx::AI {

// The base of every action. Derived Enter/Execute/Exit call the base forms, which track the state.
template <class TAction>
class ActionBase : public IAction<TAction> {
 public:
  explicit ActionBase(GameDataPtr gameData) : _gameData(std::move(gameData)) {}

  ActionExcuteState ExcuteState() const override { return excuteState_; }
  virtual void SetIsFinished(bool value) = 0;

  void Enter() override { excuteState_ = ActionExcuteState::ENTER; }
  void Execute() override { excuteState_ = ActionExcuteState::EXCUTE; }
  void Exit() override { excuteState_ = ActionExcuteState::EXIT; }

 protected:
  // A guarded read: a missing key is logged and the cached value is kept.
  template <class T>
  bool ReadGameData(std::string_view key, T& cache) const {
    if (TryReadGameData(key, cache)) return true;
    engine::Log::Error("GameData 不存在 " + std::string(key) + " key值");
    return false;
  }

  // A silent read: a missing key leaves the cache alone.
  template <class T>
  bool TryReadGameData(std::string_view key, T& cache) const {
    auto found = _gameData->find(key);
    if (found == _gameData->end()) return false;
    cache = engine::PayloadCast<T>(found->second);
    return true;
  }

  GameDataPtr _gameData;

 private:
  ActionExcuteState excuteState_ = ActionExcuteState::INIT;
};

}  // namespace Hx::AI
