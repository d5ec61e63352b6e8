#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/NpcManager.h"
#include "match/PveRules.h"

namespace QM01 {
class PlayerModel;
struct PVEInfoModel;
}  // namespace QM01

// A numbered PVE level: the player alone against terrorist bots that come a few at a time from
// spawn points away from the player, one of them hunting the player, until the level's number
// has been sent. Enough kills win; the first death offers a revive, the second loses. Levels 1
// and 2 have a fixed layout. The bots' hit points follow the scene's difficulty tiers.
class PveNpcManager : public NpcManager {
 public:
  PveNpcManager() = default;

  void FrameFun() override;
  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  void AddCreatePoint() override;
  void AddAvoidPoint() override;
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override;

  // At the given spawn point, or at a random one lower than 2 units when none is given.
  engine::Ref<engine::Transform> CreatePlayer(engine::Ref<engine::Transform> createPoint = {});
  void CreateNpc(const std::string& name, const engine::Ref<engine::Transform>& createPoint);
  // Makes one bot that is not yet hunting the player its hunter, while no bot hunts.
  void NpcFindPlayer();
  void OpenRevivePanel() { rules_.OpenRevivePanel(); }

  int NeedKillNum() const { return rules_.NeedKillNum(); }
  int KillNum() const { return rules_.KillNum(); }
  void SetKillNum(int value) { rules_.SetKillNum(value); }
  bool IsPlayerRevive() const { return rules_.IsPlayerRevive(); }

  std::shared_ptr<QM01::PVEInfoModel> m_PveInfoModel;
  QM01::PlayerModel* m_PlayerModel = nullptr;
  int TotalNpcNum = 0;
  int m_MaxNpcNum = 2;
  float m_MovePointProbability = 100.0f;
  float m_MoveProbability = 30.0f;
  float m_ThrowGrenadesProbability = 8.0f;
  std::vector<engine::Ref<engine::Transform>> m_CreatePointList;
  std::string m_BotName = "BOT";
  std::vector<engine::Ref<engine::Transform>> m_EnemyNpcList;
  int m_MaxFindPlayerNum = 1;
  int m_FindPlayerNum = 0;

 protected:
  void Init() override;

 private:
  // The fixed layouts of levels 1 and 2: the player's spawn index and the bots'.
  struct FixedLayout {
    std::size_t player;
    std::vector<std::size_t> bots;
  };
  static const FixedLayout* LayoutOf(int levelId);

  engine::Ref<engine::Transform> CreatePoint(std::size_t index) const;
  void SpawnNext();
  void ShowPathHint();
  void RemoveDead(const engine::Ref<Npc>& npc);

  PveRules rules_;
  // The bots' enemy list: the player alone.
  std::vector<engine::Ref<engine::Transform>> playerList_;
};
