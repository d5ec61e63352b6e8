#pragma once
#include <memory>
#include <string>
#include <vector>

#include "profile/PVPAIInfo.h"
#include "profile/PVPCamp.h"
#include "profile/PVPPlayerInfoModel.h"

namespace QM01 {

// The roster of a team, zombie or battle-royale match: the player and the generated participants
// of both camps.
class PVPInfoModel {
 public:
  PVPInfoModel();

  // The player's row first, then the generated rows in creation order.
  std::vector<std::shared_ptr<PVPBaseInfo>> PVPList;
  std::vector<std::shared_ptr<PVPAIInfo>> AIList;
  std::vector<std::shared_ptr<PVPAIInfo>> RedCampAIList;
  std::vector<std::shared_ptr<PVPAIInfo>> BlueCampAIList;
  std::shared_ptr<PVPPlayerInfoModel> PlayerInfo;
  std::vector<std::string> UsedNameList;

  // The camp chosen on the camp-selection screen. Saved inverted: BLUE as 0, RED as 1.
  static PVPCamp CurPvpCamp();
  static void SetCurPvpCamp(PVPCamp camp);
  // The chosen match length in minutes.
  static int PvpGameMin();
  static void SetPvpGameMin(int minutes);

  // campCount places a side; the player takes one of its own camp's.
  void CreateCamp(int campCount);
  void CreatePlayerInfo(PVPCamp camp);
  std::shared_ptr<PVPAIInfo> CreateAIInfo(PVPCamp camp, int id);
  // A name not yet given in this roster and never the player's own.
  std::string GetRandomNameById(int countryId) const;
  void ResetAIList();
  const std::vector<std::shared_ptr<PVPAIInfo>>& GetBlueAIList() const { return BlueCampAIList; }
  const std::vector<std::shared_ptr<PVPAIInfo>>& GetRedAIList() const { return RedCampAIList; }
  // The best generated row by score; the earliest wins ties.
  std::shared_ptr<PVPAIInfo> GetAIMVP() const;
  int GetRewardCoinNumber() const;
  // Team matches only: the player's camp wins on at least as many kills.
  void CheckAndSetPlayerIsWin();

 private:
  void AddAIRows(PVPCamp camp, int count, int& nextId,
                 std::vector<std::shared_ptr<PVPAIInfo>>& campList);
  bool IsUsed(const std::string& name) const;
};

}  // namespace QM01
