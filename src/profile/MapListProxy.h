#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DataError.h"
#include "data/StringUtil.h"
#include "engine/core/TextFormat.h"
#include "framework/Singleton.h"
#include "profile/GameMode.h"
#include "profile/PVPMapModel.h"

namespace QM01 {

// What the three map proxies share: the list in table order and the operations by 1-based
// position. A position outside the list finds nothing and changes nothing.
template <class T>
class MapListProxy : public HxFramework::Singleton<T> {
 public:
  const std::vector<PVPMapModel*>& MapList() const { return mapList_; }

  PVPMapModel* MapAt(int position) const {
    if (position < 1 || position > static_cast<int>(mapList_.size())) return nullptr;
    return mapList_[static_cast<std::size_t>(position - 1)];
  }

  // Opens the maps in list order up to the first one that needs more trophies than the total.
  void CheckOrUnLockMap(int totalCups) {
    for (PVPMapModel* map : mapList_) {
      if (map->MapUnlockLevel > totalCups) return;
      if (!map->Unlocked()) map->SetUnlocked(true);
    }
  }

 protected:
  PVPMapModel& AddMap(int id, int mapId, GameMode mode) {
    maps_.push_back(std::make_unique<PVPMapModel>(id, mapId, mode));
    mapList_.push_back(maps_.back().get());
    return *maps_.back();
  }

  void UnLockAt(int position) {
    if (PVPMapModel* map = MapAt(position)) map->SetUnlocked(true);
  }

  // The team and battle-royale tables share their columns.
  template <class Table>
  void ReadRankedMaps(GameMode mode) {
    const Table table;
    table.RequireRows();
    for (int i = 0; i < table.m_Num; ++i) {
      const std::string row = std::to_string(i);
      PVPMapModel& map = AddMap(i, table.GetMapId(row), mode);
      map.MapName = table.GetMapName(row);
      map.MapUnlockLevel = table.GetMapUnlockLevel(row);
      ReadMvpReward(table, row, map);
      map.WinCup = table.GetWinAddTrophy(row);
      map.LoseCup = table.GetLostSubtractTrophy(row);
      map.MaxCup = table.GetChapterMaxTrophy(row);
      map.FeeCoin = table.GetEnterFee(row);
    }
  }

 private:
  // "<count>,<box name>".
  template <class Table>
  static void ReadMvpReward(const Table& table, const std::string& row, PVPMapModel& map) {
    const std::vector<std::string> parts = engine::TextFormat::Split(table.GetMVPReward(row), ',');
    const auto count = parts.size() >= 2
                           ? engine::TextFormat::ParseInt(StringUtil::ReplaceWhitespace(parts[0], ""))
                           : std::nullopt;
    if (!count)
      throw DataError(table.fileName() + ": row " + row +
                      ", MVPReward: expected \"<count>,<box name>\"");
    map.MVPTopCnt = *count;
    map.GiftBoxName = StringUtil::ReplaceWhitespace(parts[1], "");
  }

  std::vector<std::unique_ptr<PVPMapModel>> maps_;
  std::vector<PVPMapModel*> mapList_;
};

}  // namespace QM01
