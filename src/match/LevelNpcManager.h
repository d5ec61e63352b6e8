#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/NpcManager.h"
#include "match/PveRules.h"

class PveDecisions;
namespace QM01 {
class PlayerModel;
struct PVEInfoModel;
}  // namespace QM01

// What a numbered level and a mountain-snipe chapter share: the level's record and its rules
// (kills needed, the one revive offer), terrorist bots sent a few at a time against the player
// alone, the aim assist over them, the opening view events and the decision chances.
class LevelNpcManager : public NpcManager {
 public:
  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override;

  virtual void CreateNpc(const std::string& name,
                         const engine::Ref<engine::Transform>& createPoint) = 0;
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
  // The bots in the map: the aim assist's list.
  std::vector<engine::Ref<engine::Transform>> m_EnemyNpcList;

 protected:
  // `mode` names the mode in the log; `shootDeviation` is the bots' accuracy divisor.
  LevelNpcManager(std::string_view mode, float shootDeviation)
      : mode_(mode), shootDeviation_(shootDeviation) {}

  void Init() override;
  // The player's body for this level, made in the middle of the start.
  virtual engine::Ref<engine::Transform> CreateLevelPlayer() = 0;
  // Bots the level places itself once everything else has started.
  virtual void PlaceFirstBots() {}
  // Where the developer switch puts its test figures.
  virtual std::vector<engine::Ref<engine::Transform>> TestMapPoints() const = 0;
  // Lets the decision table be tuned for the mode.
  virtual void TuneDecisions(PveDecisions&) const {}
  // Puts a finished bot on the live list, the aim assist's list and the radar.
  void EnlistEnemy(const engine::Ref<Npc>& npc);
  virtual void RemoveDead(const engine::Ref<Npc>& npc);
  // The next bot at a spawn point away from the player, while fewer than the most are in the
  // map and the level has more to send.
  void SpawnNext();

  PveRules rules_;
  // The bots' enemy list: the player alone.
  std::vector<engine::Ref<engine::Transform>> playerList_;

 private:
  std::string_view mode_;
  float shootDeviation_;
};
