#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/NpcManager.h"
#include "npc/ActionEnum.h"
#include "profile/PVPAIInfo.h"
#include "profile/PVPCamp.h"
#include "profile/PVPInfoModel.h"
#include "profile/PVPPlayerInfoModel.h"

namespace QM01 {
class PlayerModel;
}

class ZombieNpc;

// Humans against zombies: everyone starts human, two bots turn 8 s in, a bitten bot becomes a
// zombie where it stands and a bitten player plays on as one. Zombies come back after dying,
// humans never do; the match is lost when no human is left and won at the clock.
class ZombieNpcManager : public NpcManager {
 public:
  // Roster entries with their live bodies, in the order they were added; an empty body is still
  // to be created.
  using Roster =
      std::vector<std::pair<std::shared_ptr<QM01::PVPAIInfo>, engine::Ref<engine::Transform>>>;

  ZombieNpcManager() = default;

  void FrameFun() override;
  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  void AddCreatePoint() override;
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override;

  engine::Ref<engine::Transform> CreatePlayer();
  engine::Ref<ZombieNpc> CreateZombie(const std::string& name,
                                      const engine::Ref<engine::Transform>& createPoint,
                                      const std::shared_ptr<QM01::PVPAIInfo>& aiInfo);
  void CreateNpc(const std::string& name, const engine::Ref<engine::Transform>& createPoint,
                 const std::shared_ptr<QM01::PVPAIInfo>& aiInfo);
  void PlayerReviveCountDown();
  void RandomPlaySound();
  // The player turned or revived as a zombie: it joins the zombie side, once.
  void PlayerInfected();

  float ZombieCountDown() const { return m_ZombieCountDown; }
  // Shows the countdown; at 0 or below two bots other than the player are infected.
  void SetZombieCountDown(float value);
  int BlueNum() const { return m_BlueNum; }
  void SetBlueNum(int value);
  int RedNum() const { return m_RedNum; }
  void SetRedNum(int value);
  int AtkUp() const { return m_AtkUp; }
  void SetAtkUp(int value);
  float CurPlayerReviveTime() const { return m_CurPlayerReviveTime; }
  void SetCurPlayerReviveTime(float value);

  std::shared_ptr<QM01::PVPInfoModel> m_PvpInfoModel;
  QM01::PlayerModel* m_PlayerModel = nullptr;
  std::vector<engine::Ref<engine::Transform>> m_RedNpcList;
  std::vector<engine::Ref<engine::Transform>> m_BlueNpcList;
  float m_MovePointProbability = 50.0f;
  std::vector<engine::Ref<engine::Transform>> m_RedCreatePointList;
  std::vector<engine::Ref<engine::Transform>> m_BlueCreatePointList;
  std::shared_ptr<QM01::PVPPlayerInfoModel> m_PlayerInfo;
  Roster m_BlueNpcInfoDic;
  Roster m_RedNpcInfoDic;
  int m_RedCreatNum = 0;
  int m_BlueCreatNum = 0;
  float m_PlayerReviveTime = 3.0f;
  float m_RandomPlaySoundCd = 0.0f;

 protected:
  void Init() override;

 private:
  PVPCamp PlayerCamp() const;
  // The player's side's spawn list and its turn index.
  std::vector<engine::Ref<engine::Transform>>& PlayerPoints();
  int& PlayerPointIndex();
  void HumanDecision(Npc& npc, ActionEnum finished, int c);
  void ZombieDecision(Npc& npc, ActionEnum finished);
  void ConvertInfected(const engine::Ref<Npc>& npc);
  void RemoveDeadHuman(const engine::Ref<Npc>& npc);
  void RemoveDeadZombie(const engine::Ref<Npc>& npc);
  void MoveToRandomPoint(Npc& npc);

  float m_CurPlayerReviveTime = 0.0f;
  float m_ZombieCountDown = 8.0f;
  int m_BlueNum = -1;
  int m_RedNum = -1;
  int m_AtkUp = 0;
};
