#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/LevelNpcManager.h"

// A numbered PVE level: the player alone against terrorist bots that come a few at a time from
// spawn points away from the player, one of them hunting the player, until the level's number
// has been sent. Enough kills win; the first death offers a revive, the second loses. Levels 1
// and 2 have a fixed layout. The bots' hit points follow the scene's difficulty tiers.
class PveNpcManager : public LevelNpcManager {
 public:
  PveNpcManager() : LevelNpcManager("PVE", kShootDeviation) {}

  void FrameFun() override;
  void AddCreatePoint() override;
  void AddAvoidPoint() override;

  // At the given spawn point, or at a random one lower than 2 units when none is given.
  engine::Ref<engine::Transform> CreatePlayer(engine::Ref<engine::Transform> createPoint = {});
  void CreateNpc(const std::string& name,
                 const engine::Ref<engine::Transform>& createPoint) override;
  // Makes one bot that is not yet hunting the player its hunter, while no bot hunts.
  void NpcFindPlayer();

  int m_MaxFindPlayerNum = 1;
  int m_FindPlayerNum = 0;

 protected:
  engine::Ref<engine::Transform> CreateLevelPlayer() override;
  void PlaceFirstBots() override;
  // Every grandchild of the scene's "LevelPoint", child by child.
  std::vector<engine::Ref<engine::Transform>> TestMapPoints() const override;
  void RemoveDead(const engine::Ref<Npc>& npc) override;

 private:
  // The bots' accuracy divisor on every PVE level.
  static constexpr float kShootDeviation = 0.15f;

  // The fixed layouts of levels 1 and 2: the player's spawn index and the bots'.
  struct FixedLayout {
    std::size_t player;
    std::vector<std::size_t> bots;
  };
  static const FixedLayout* LayoutOf(int levelId);

  engine::Ref<engine::Transform> CreatePoint(std::size_t index) const;
  void ShowPathHint();
};
