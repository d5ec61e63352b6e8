#pragma once
#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "npc/ActionEnum.h"
#include "npc/GameDataType.h"
#include "npc/ai/ActionBase.h"
#include "npc/ai/GameDataEntry.h"

// The base of the NPC actions: the finished flag that every entry lowers, and blackboard access
// by key.
class NpcAction : public Hx::AI::ActionBase<ActionEnum> {
 public:
  explicit NpcAction(Hx::AI::GameDataPtr gameData) : ActionBase(std::move(gameData)) {}

  bool IsFinished() const override { return isFinished_; }
  void SetIsFinished(bool value) override { isFinished_ = value; }

  void Enter() override {
    ActionBase::Enter();
    isFinished_ = false;
  }

 protected:
  // Logs a missing key and keeps the cache.
  template <class T>
  bool Guarded(GameDataType key, T& cache) const {
    return ReadGameData(GameDataKey(key), cache);
  }
  // Leaves the cache alone when the key is missing.
  template <class T>
  bool Silent(GameDataType key, T& cache) const {
    return TryReadGameData(GameDataKey(key), cache);
  }
  // The attack target held, in place; null when the key is missing. One look-up for the frame
  // steps that ask both whether the key is there and what it holds.
  const engine::Ref<engine::Transform>* HeldAtkTarget() const {
    return atkTarget_.FindAs<engine::Ref<engine::Transform>>(*_gameData);
  }
  void Remove(GameDataType key) { _gameData->erase(GameDataKey(key)); }
  // The transform under the key; empty when the key is missing.
  engine::Ref<engine::Transform> TransformOrNone(GameDataType key) const {
    engine::Ref<engine::Transform> value;
    Silent(key, value);
    return value;
  }
  void Finish() { isFinished_ = true; }
  // One frame of an attack bout: the attack target read again and the bout's clock run down,
  // finishing when either is gone; a vanished target's key is dropped. True while there is a
  // target to attack this frame, the frame the clock runs out included.
  bool TickAttackBout(engine::Ref<engine::Transform>& target, float& time);

 private:
  bool isFinished_ = false;
  // The shooting actions read the target every frame.
  mutable Hx::AI::GameDataEntry atkTarget_{GameDataKey(GameDataType::AtkTarget)};
};
