#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/LevelNpcManager.h"

// A mountain-snipe chapter: the player shoots from a vantage point at terrorist bots that wander
// among distant enemy points and fight back only once hit. They come two at a time (three above
// level 30) until the chapter's number has been sent; their hit points grow with the level the
// player has reached in the chapter. Winning, the revive offer and losing are the PVE level's.
class MountainSnipeNpcManager : public LevelNpcManager {
 public:
  // A bot's hit points at the chapter level reached: 30, 5 more per level, at most 150.
  static int BotHp(int lastLevelId);

  // This mode's bots never throw.
  MountainSnipeNpcManager() : LevelNpcManager("mountain-snipe", kShootDeviation) {
    m_ThrowGrenadesProbability = 0.0f;
  }

  void FrameFun() override;
  void AddCreatePoint() override;
  void AddAvoidPoint() override;

  engine::Ref<engine::Transform> CreatePlayer();
  void CreateNpc(const std::string& name,
                 const engine::Ref<engine::Transform>& createPoint) override;

  engine::Ref<engine::Transform> m_PlayerCreatePoint;

 protected:
  engine::Ref<engine::Transform> CreateLevelPlayer() override { return CreatePlayer(); }
  void TuneDecisions(PveDecisions& table) const override;
  std::vector<engine::Ref<engine::Transform>> TestMapPoints() const override {
    return m_CreatePointList;
  }

 private:
  // The bots' accuracy divisor in every chapter.
  static constexpr float kShootDeviation = 1.0f;
};
