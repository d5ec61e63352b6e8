#pragma once
#include <string>

#include "profile/MapListProxy.h"

namespace QM01 {

// The zombie maps of "ZombieMap.txt"; only their ids, names and thresholds are in the table.
class ZombieMapProxy : public MapListProxy<ZombieMapProxy> {
 public:
  ZombieMapProxy();

  // The map of PlayerModel::CurZombieMapId.
  PVPMapModel* FndCurMap() const;
  // The scene to start: the current map's name, except that "Random" draws any map but the
  // first, locked or not, on every start. Empty when the current map is not in the list.
  std::string GetCurMapName() const;
  void UnLockZombieMap(int position) { UnLockAt(position); }
};

}  // namespace QM01
