#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/ui/ZRCommonUIData.h"

class Npc;
class NpcManager;
namespace QM01 {
struct PVEInfoModel;
}

// What the PVE levels and the mountain-snipe chapters share: the kills that win the level, the
// one revive offer after the player's first death, the action waiting on a delay, and where the
// next bot may come.
class PveRules {
 public:
  // The view interaction that opens the continue offer, and its open data: no payload, and a
  // callback told whether the player continues.
  static constexpr int kOpenResurrectionGamePanel = 11;
  using OfferData = ZRCommonUIData<engine::Payload, bool>;
  // The offer opens this long after the player's first death.
  static constexpr float kReviveOfferDelay = 2.0f;

  // Bots alive at once on a level: two, three above level 30.
  static int MaxNpcNum(int levelId) { return levelId > 30 ? 3 : 2; }
  // The spawn points farther than 2 units from the player, in list order; a point within 1 unit
  // of a living bot throws away every candidate gathered before it.
  static std::vector<engine::Ref<engine::Transform>> SpawnCandidates(
      const std::vector<engine::Ref<engine::Transform>>& points,
      const std::vector<engine::Ref<Npc>>& npcs, engine::Vector3 player);

  // `manager` owns these rules; `record` is the level's match record, whose EnemyNum is the
  // number of kills needed.
  void Start(NpcManager& manager, std::shared_ptr<QM01::PVEInfoModel> record);

  int NeedKillNum() const { return needKillNum_; }
  int KillNum() const { return killNum_; }
  // Shows the count on the HUD as "kills/needed".
  void SetKillNum(int value);
  bool IsPlayerRevive() const { return isPlayerRevive_; }

  // The player's kills win the level; the player's first death offers a revive, the second
  // loses. Kills among bots change nothing.
  void KillRecord(const std::string& playerName, const std::string& killName,
                  const std::string& victimName, bool isHeadShoot);
  // Each frame: counts the delay down and runs the waiting action once it is over.
  void TickDelay(float deltaTime);
  // Stops the match clock and asks whether the player continues.
  void OpenRevivePanel();

 private:
  void Answer(bool continues);

  NpcManager* manager_ = nullptr;
  std::weak_ptr<NpcManager> owner_;
  std::shared_ptr<QM01::PVEInfoModel> record_;
  int needKillNum_ = 0;
  int killNum_ = 0;
  bool isPlayerRevive_ = false;
  std::function<void()> delayAction_;
  float delayTime_ = 0.0f;
};
