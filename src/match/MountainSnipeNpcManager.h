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

// A mountain-snipe chapter: the player shoots from a vantage point at terrorist bots that wander
// among distant enemy points and fight back only once hit. They come two at a time (three above
// level 30) until the chapter's number has been sent; their hit points grow with the level the
// player has reached in the chapter. Winning, the revive offer and losing are the PVE level's.
class MountainSnipeNpcManager : public NpcManager {
 public:
  // A bot's hit points at the chapter level reached: 30, 5 more per level, at most 150.
  static int BotHp(int lastLevelId);

  MountainSnipeNpcManager() = default;

  void FrameFun() override;
  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  void AddCreatePoint() override;
  void AddAvoidPoint() override;
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override;

  engine::Ref<engine::Transform> CreatePlayer();
  void CreateNpc(const std::string& name, const engine::Ref<engine::Transform>& createPoint);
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
  std::vector<engine::Ref<engine::Transform>> m_CreatePointList;
  engine::Ref<engine::Transform> m_PlayerCreatePoint;
  std::string m_BotName = "BOT";
  std::vector<engine::Ref<engine::Transform>> m_EnemyNpcList;

 protected:
  void Init() override;

 private:
  void SpawnNext();
  void RemoveDead(const engine::Ref<Npc>& npc);

  PveRules rules_;
  std::vector<engine::Ref<engine::Transform>> playerList_;
};
