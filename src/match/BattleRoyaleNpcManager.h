#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Transform.h"
#include "match/NpcManager.h"
#include "match/PlayerRevive.h"
#include "profile/PVPAIInfo.h"
#include "profile/PVPInfoModel.h"
#include "profile/PVPPlayerInfoModel.h"

namespace engine {
class AudioSource;
}
namespace QM01 {
class PlayerModel;
}
class Prop;

// Battle royale: the player and nineteen bots ride a plane across the map and drop one by one;
// thirty more opponents exist only as a count. A poison circle round the origin shrinks from the
// start and hurts everyone outside it; every death takes two virtual opponents with it a few
// seconds later. The player has one revive; the last bot's death or the clock is a win.
//
// Its code is split by concern:
//   BattleRoyaleNpcManager.cpp  set-up, the frame step, the poison, the decisions, the kills
//   BattleRoyaleFlight.cpp      the plane, the jumps and the loot
class BattleRoyaleNpcManager : public NpcManager {
 public:
  // The view interaction that offers the revive.
  static constexpr int kOpenResurrectionGamePanel = 11;
  // Everyone counted at the start: the nineteen bots, the thirty virtual ones and the player.
  static constexpr int kSurvivorTotal = 50;

  BattleRoyaleNpcManager() = default;

  void FrameFun() override;
  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override;
  // Also drops whoever is still aboard: the plane stops with the match.
  void GameOver(bool isWin) override;

  void CreatePoison();
  void CreateNpc(const std::string& name, const engine::Ref<engine::Transform>& createPoint,
                 const std::shared_ptr<QM01::PVPAIInfo>& aiInfo);
  // The bots left in the roster, the virtual ones and the player.
  int SurvivorNum() const;
  void UpdateSurvivorNum();
  void PoisonReduce();
  void FirstPlayChangeDeviation();
  void PlayerReviveCountDown();
  void SwitchWeaponCountDown() { revive_.SwitchWeaponCountDown(); }
  void OpenSwitchWeaponPanel();
  void OpenRevivePanel();
  // Two filler kills, each a few seconds of game time after the one before.
  engine::Sequence IEReduceAICount();

  void CreatePlane();
  void CreatePlayer(engine::Vector3 position, engine::Quaternion rotation);
  void UpdatePlayerFallPoint();
  void PlaneMove();
  // The jump: the HUD's jump button, or the plane passing the player's last landing point.
  void PlayerBrollyHop();
  void CreateALLProp();
  void CreateProp(const engine::Ref<engine::Transform>& point, int count);
  engine::Sequence IEReducePlaneAudio();

  float CurPoisonRadius() const { return m_CurPoisonRadius; }
  // Never below the circle's floor; scales the circle and shows it on the radar.
  void SetCurPoisonRadius(float value);
  int CurPlayerSwitchWeaponTime() const { return revive_.CurPlayerSwitchWeaponTime(); }
  void SetCurPlayerSwitchWeaponTime(int value) { revive_.SetCurPlayerSwitchWeaponTime(value); }

  std::shared_ptr<QM01::PVPInfoModel> m_PvpInfoModel;
  QM01::PlayerModel* m_PlayerModel = nullptr;
  // Everyone in the map, the player first: the bots' enemies, the poison's victims, the aim assist.
  std::vector<engine::Ref<engine::Transform>> m_NpcList;
  float m_MovePointProbability = 50.0f;
  float m_MoveProbability = 80.0f;
  float m_ThrowGrenadesProbability = 8.0f;
  std::shared_ptr<QM01::PVPPlayerInfoModel> m_PlayerInfo;
  // Every bot's roster entry with its body, empty before it is made and once it has died.
  Roster m_NpcInfoDic;
  bool isPlayerRevive = false;
  std::function<void()> m_DelayAction;
  float m_DelayTime = 0.0f;
  engine::Ref<engine::Transform> Plane;
  engine::Ref<engine::AudioSource> PlaneAudioSource;
  std::vector<engine::Ref<engine::Transform>> CurCreatePointList;
  std::vector<engine::Ref<engine::Transform>> PlayerCreatePointList;
  int m_FindPlayerNum = 0;
  int MaxPlayerNum = 0;
  int LandingNum = 19;
  float MaxPoisonRadius = 250.0f;
  engine::Ref<engine::Transform> Poison;
  std::vector<engine::Ref<Prop>> PropList;
  float PoisonHitCd = 1.0f;
  float MovePointCd = 10.0f;
  float GameTime = 0.0f;
  float PlaneTime = 60.0f;
  engine::Ref<engine::Transform> PlayerFallPoint;
  int AICount = 30;
  std::vector<std::shared_ptr<QM01::PVPAIInfo>> NpcInfoList;

 protected:
  void Init() override;

 private:
  static engine::Sequence FillerRounds(std::weak_ptr<BattleRoyaleNpcManager> weak);
  static void RunOnExecuter(engine::Sequence sequence);
  static engine::Sequence FadePlaneAudio(engine::Ref<engine::AudioSource> sound);
  static void AnswerRevive(const std::weak_ptr<BattleRoyaleNpcManager>& weak, bool goOn);
  std::weak_ptr<BattleRoyaleNpcManager> Weak();
  // The plane has flown past the point (or there is no point to pass).
  bool PlanePassed(const engine::Ref<engine::Transform>& point) const;
  // Whoever is still on board when the plane goes jumps at once.
  void DropEveryoneAboard();
  void DropBotsAboard();
  bool PlayerAboard() const;
  void FillerKill();
  void SendHunters();
  void HurtOutsideCircle();
  void PruneAvoidPoints();
  void RemoveDead(const engine::Ref<Npc>& npc);

  PlayerRevive revive_;
  float m_CurPoisonRadius = 250.0f;
};
