#pragma once
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "profile/GameMode.h"
#include "profile/PVEInfoModel.h"
#include "profile/PVPInfoModel.h"

namespace QM01 {

// The match to start next. A mode panel sets GameMode, then a set-up command replaces one record;
// the match and the result screens read and update it.
class GameInfoProxy : public HxFramework::Singleton<GameInfoProxy> {
 public:
  ::GameMode GameMode = ::GameMode::Team;
  // Empty until their first set-up.
  std::shared_ptr<PVEInfoModel> PVEInfo;
  std::shared_ptr<PVPInfoModel> PVPInfo;
  std::shared_ptr<PVEInfoModel> MountainSnipeInfo;
  // Places a side in team and zombie matches; the match runner sets more to load the frame.
  int TeamCampCount = 5;

  void GameModeToPVPAndCreatePVP();
  void GameModeToZombieAndCreateZombie();
  // The selected PVE level with the enemies of its table row.
  void GameModeToPVEAndCreatePVE();
  // The chapter chosen last.
  void GameModeToMountainSnipe();
  void GameInfoGameModeToCreateBattleGrounds();

  // Replaces the file at the path with the text.
  static void CreateTextFile(const std::string& filePath, const std::string& content);

 private:
  void CreateRoster(int campCount);
};

}  // namespace QM01
