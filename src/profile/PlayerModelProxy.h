#pragma once
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "profile/PlayerModel.h"

namespace QM01 {

// Owns the player's profile for the whole run.
class PlayerModelProxy : public HxFramework::Singleton<PlayerModelProxy> {
 public:
  PlayerModelProxy();

  QM01::PlayerModel& PlayerModel() { return *playerModel_; }

  void SetCoin(int coinNum);
  void ModifyPVPMapId(int mapId);
  void ModifyZombieMapId(int mapId);
  // Stores now as the quit time.
  void SetQuitApplicationTime();
  void AddCurDayLotteryCnt(int addCnt);
  // One more after a win, back to 0 after a loss.
  void SetWinsStreak(bool win);
  void SetPlayerName(std::string name);
  void SetPlayerCountry(int flagId);
  void SetPlayerHead(int headId);
  // Seconds since the last quit, at most one day; negative when the clock was set back.
  int GetOfflineTime() const;

 private:
  std::unique_ptr<QM01::PlayerModel> playerModel_;
};

}  // namespace QM01
