#pragma once
#include <memory>
#include <string>

#include "profile/GameMode.h"
#include "profile/PVPMapGiftBoxModel.h"
#include "profile/StoredValue.h"

namespace QM01 {

// One map of the team, battle-royale or zombie list with the player's saved progress on it. Its
// keys begin with the mode's name and end with MapId.
class PVPMapModel {
 public:
  PVPMapModel(int id, int mapId, ::GameMode mode);

  bool Unlocked() const { return unlocked_.Get(); }
  // Raises PVPMapUnlock with MapId for both values and every mode.
  void SetUnlocked(bool value);
  // Read from the store on first use only.
  int MVPCnt() const;
  void SetMVPCnt(int value);
  int CurCup() const { return curCup_.Get(); }
  // Kept within 0 and MaxCup; LastCup keeps the value before.
  void SetCurCup(int value);

  int Id = 0;
  int MapId = 0;
  std::string MapName;
  ::GameMode GameMode = ::GameMode::Team;
  int MVPTopCnt = 0;
  int MapUnlockLevel = 0;
  int WinCup = 0;
  int LoseCup = 0;
  int MaxCup = 0;
  int LastCup = 0;
  int FeeCoin = 0;
  std::string GiftBoxName;
  // Team maps only; empty when the box name matches no box row.
  std::unique_ptr<PVPMapGiftBoxModel> GiftBox;

 private:
  static std::string Key(::GameMode mode, std::string_view property, int mapId);

  // Keyed "<mode><property><MapId>".
  StoredValue<bool> unlocked_;
  mutable StoredValue<int> mvpCnt_;
  mutable bool mvpCntLoaded_ = false;
  StoredValue<int> curCup_;
};

}  // namespace QM01
