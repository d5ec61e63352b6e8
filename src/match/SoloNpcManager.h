#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/IDifferentialRatio.h"
#include "match/NpcManager.h"
#include "match/PlayerRevive.h"
#include "profile/PVPAIInfo.h"
#include "profile/PVPInfoModel.h"
#include "profile/PVPPlayerInfoModel.h"

namespace QM01 {
class PlayerModel;
}

// Free-for-all: the player and the nine bots of the roster all fight each other, whatever camp
// the roster gave them. Bots come back at once after dying, the player 3 s after, followed by the
// weapon-switch window. There is no score limit: the clock ends the match, as a win.
class SoloNpcManager : public NpcManager, public IDifferentialRatio {
 public:
  static constexpr const char* FirstSoloStr = "FirstSolo";

  SoloNpcManager() = default;

  void FrameFun() override;
  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  void AddCreatePoint() override;
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override;

  // The gap between the player's kills and the most deaths of a bot, over 6.
  float GetDifferentialRatio() const override;
  int WinScore() const { return m_WinScore; }
  float CurPlayerReviveTime() const { return revive_.CurPlayerReviveTime(); }
  void SetCurPlayerReviveTime(float value) { revive_.SetCurPlayerReviveTime(value); }
  int CurPlayerSwitchWeaponTime() const { return revive_.CurPlayerSwitchWeaponTime(); }
  void SetCurPlayerSwitchWeaponTime(int value) { revive_.SetCurPlayerSwitchWeaponTime(value); }

  engine::Ref<engine::Transform> CreatePlayer();
  void CreateNpc(const std::string& name, const engine::Ref<engine::Transform>& createPoint,
                 const std::shared_ptr<QM01::PVPAIInfo>& aiInfo);
  void PlayerReviveCountDown() { revive_.PlayerReviveCountDown(); }
  void SwitchWeaponCountDown() { revive_.SwitchWeaponCountDown(); }
  void RandomPlaySound();
  void FirstPlayChangeDeviation();
  void OpenSwitchWeaponPanel() { revive_.OpenSwitchWeaponPanel(); }
  // The spawn point at m_CreatNum; the index then moves on by 3 to 7 points.
  engine::Ref<engine::Transform> TakeCreatePoint();

  std::shared_ptr<QM01::PVPInfoModel> m_PvpInfoModel;
  QM01::PlayerModel* m_PlayerModel = nullptr;
  // Everyone in the map, the player first: the bots' common enemy list and the aim assist's.
  std::vector<engine::Ref<engine::Transform>> m_NpcList;
  float m_MovePointProbability = 50.0f;
  float m_MoveProbability = 80.0f;
  float m_ThrowGrenadesProbability = 8.0f;
  std::vector<engine::Ref<engine::Transform>> m_CreatePointList;
  std::shared_ptr<QM01::PVPPlayerInfoModel> m_PlayerInfo;
  // Every bot's roster entry with its body, empty while it waits to (re)spawn.
  Roster m_NpcInfoDic;
  int m_CreatNum = 0;
  float m_RandomPlaySoundCd = 0.0f;
  bool isFirstPlay = false;

 protected:
  void Init() override;

 private:
  void RemoveDead(const engine::Ref<Npc>& npc);

  PlayerRevive revive_;
  int m_WinScore = 15;
};
