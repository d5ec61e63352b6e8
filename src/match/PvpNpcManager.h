#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/ICampScore.h"
#include "match/NpcManager.h"
#include "profile/PVPAIInfo.h"
#include "profile/PVPInfoModel.h"
#include "profile/PVPPlayerInfoModel.h"

namespace QM01 {
class PlayerModel;
}

// Team deathmatch: red terrorists against blue police, the player on the chosen side. A kill
// scores for the killer's camp; bots respawn when their death is over, the player 3 s after
// dying, followed by the weapon-switch window; the bots' aim follows the score.
class PvpNpcManager : public NpcManager,
                      public ICampScore,
                      public std::enable_shared_from_this<PvpNpcManager> {
 public:
  // One camp's roster in set-up order: each participant's live bot, empty while it waits to
  // (re)spawn.
  using Roster =
      std::vector<std::pair<std::shared_ptr<QM01::PVPAIInfo>, engine::Ref<engine::Transform>>>;

  PvpNpcManager() = default;

  void FrameFun() override;
  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  void AddCreatePoint() override;
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override;

  int RedScore() const override { return m_RedScore; }
  void SetRedScore(int value);
  int BlueScore() const override { return m_BlueScore; }
  void SetBlueScore(int value);
  int WinScore() const override { return m_WinScore; }
  float CurPlayerReviveTime() const { return m_CurPlayerReviveTime; }
  void SetCurPlayerReviveTime(float value);
  int CurPlayerSwitchWeaponTime() const { return m_CurPlayerSwitchWeaponTime; }
  void SetCurPlayerSwitchWeaponTime(int value);

  engine::Ref<engine::Transform> CreatePlayer();
  void CreateNpc(const std::string& name, const engine::Ref<engine::Transform>& point,
                 const std::shared_ptr<QM01::PVPAIInfo>& info);
  void PlayerReviveCountDown();
  void SwitchWeaponCountDown();
  void RandomPlaySound();
  void FirstPlayChangeDeviation();
  void OpenSwitchWeaponPanel();

  std::shared_ptr<QM01::PVPInfoModel> m_PvpInfoModel;
  QM01::PlayerModel* m_PlayerModel = nullptr;
  std::vector<engine::Ref<engine::Transform>> m_RedNpcList;
  std::vector<engine::Ref<engine::Transform>> m_BlueNpcList;
  float m_MovePointProbability = 50.0f;
  float m_MoveProbability = 100.0f;
  float m_ThrowGrenadesProbability = 8.0f;
  std::vector<engine::Ref<engine::Transform>> m_RedCreatePointList;
  std::vector<engine::Ref<engine::Transform>> m_BlueCreatePointList;
  std::shared_ptr<QM01::PVPPlayerInfoModel> m_PlayerInfo;
  Roster m_BlueNpcInfoDic;
  Roster m_RedNpcInfoDic;
  int m_RedCreatNum = 0;
  int m_BlueCreatNum = 0;
  float m_PlayerReviveTime = 3.0f;
  int m_PlayerSwitchWeaponTime = 10;
  float m_SwitchWeaponForTiming = 0.0f;
  float m_RandomPlaySoundCd = 0.0f;
  static constexpr const char* FirstPvpStr = "FirstPvp";
  bool isFirstPlay = false;

 protected:
  void Init() override;

 private:
  // One camp's lists and counters, so that red and blue share one code path.
  struct CampSide {
    std::vector<engine::Ref<engine::Transform>>& NpcList;
    std::vector<engine::Ref<engine::Transform>>& CreatePointList;
    int& CreatNum;
    Roster& NpcInfoDic;
    const int& Score;
    void (PvpNpcManager::*SetScore)(int);
  };

  CampSide Side(PVPCamp camp);
  PVPCamp PlayerCamp() const;
  // The camp's next spawn point, round-robin; empty when the camp has none.
  engine::Ref<engine::Transform> TakeCreatePoint(CampSide& side);
  void Respawn(PVPCamp camp);
  void RemoveDead(const engine::Ref<Npc>& npc);
  // The move-point rule of the decision table.
  void MoveOrWander(Npc& npc, int roll);

  int m_RedScore = 0;
  int m_BlueScore = 0;
  int m_WinScore = 15;
  float m_CurPlayerReviveTime = 0.0f;
  int m_CurPlayerSwitchWeaponTime = 0;
};
