#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/GunDecisions.h"
#include "match/ICampScore.h"
#include "match/NpcManager.h"
#include "match/PlayerRevive.h"
#include "profile/PVPAIInfo.h"
#include "profile/PVPInfoModel.h"
#include "profile/PVPPlayerInfoModel.h"

namespace QM01 {
class PlayerModel;
}

// Team deathmatch: red terrorists against blue police, the player on the chosen side. A kill
// scores for the killer's camp; bots respawn when their death is over, the player 3 s after
// dying, followed by the weapon-switch window; the bots' aim follows the score. The knife, sniper
// and annihilation modes are this match with other bots.
class PvpNpcManager : public NpcManager, public ICampScore {
 public:
  // One camp's roster in set-up order: each participant's live bot, empty while it waits to
  // (re)spawn.
  using Roster =
      std::vector<std::pair<std::shared_ptr<QM01::PVPAIInfo>, engine::Ref<engine::Transform>>>;

  // What sets one camp mode apart from the team match, besides its bots and decision table.
  struct CampRules {
    const char* modeName;
    // The saved first-play counter and the count up to which a match is a first play.
    const char* firstPlayKey;
    int firstPlayLimit;
    // The saved bot deviation the live one follows by the score.
    float (*savedDeviation)();
    // The match starts without the weapon-switch window and a revive offers a trial weapon.
    bool offersTrialWeapon;
  };

  PvpNpcManager();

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
  float CurPlayerReviveTime() const { return revive_.CurPlayerReviveTime(); }
  void SetCurPlayerReviveTime(float value) { revive_.SetCurPlayerReviveTime(value); }
  int CurPlayerSwitchWeaponTime() const { return revive_.CurPlayerSwitchWeaponTime(); }
  void SetCurPlayerSwitchWeaponTime(int value) { revive_.SetCurPlayerSwitchWeaponTime(value); }

  engine::Ref<engine::Transform> CreatePlayer();
  void CreateNpc(const std::string& name, const engine::Ref<engine::Transform>& point,
                 const std::shared_ptr<QM01::PVPAIInfo>& info);
  void PlayerReviveCountDown() { revive_.PlayerReviveCountDown(); }
  void SwitchWeaponCountDown() { revive_.SwitchWeaponCountDown(); }
  void RandomPlaySound();
  void FirstPlayChangeDeviation();
  void OpenSwitchWeaponPanel() { revive_.OpenSwitchWeaponPanel(); }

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
  float m_RandomPlaySoundCd = 0.0f;
  static constexpr const char* FirstPvpStr = "FirstPvp";
  bool isFirstPlay = false;

 protected:
  explicit PvpNpcManager(const CampRules& rules);

  void Init() override;
  // The new bot's weapon, first target and first action; the team bots' draw by default.
  virtual void ArmNewBot(Npc& npc, const engine::Transform& point);
  // The death clean-up: out of the lists, the roster entry freed to respawn, the body destroyed.
  void RemoveDead(const engine::Ref<Npc>& npc);
  // The table's weights and avoid points, with the manager's draws.
  GunDecisions Decisions() const;
  // The avoid points more than 3 units ahead of the spawn point; with none, the nearest one
  // (logged once per match).
  std::vector<engine::Ref<engine::Transform>> AvoidPointsAhead(const engine::Transform& point);
  PVPCamp PlayerCamp() const;

  PlayerRevive revive_;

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
  // The camp's next spawn point, round-robin; empty when the camp has none.
  engine::Ref<engine::Transform> TakeCreatePoint(CampSide& side);
  void Respawn(PVPCamp camp);

  CampRules rules_;
  bool loggedNoPointAhead_ = false;
  int m_RedScore = 0;
  int m_BlueScore = 0;
  int m_WinScore = 15;
};
