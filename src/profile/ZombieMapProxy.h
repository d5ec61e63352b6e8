#pragma once
#include "profile/MapListProxy.h"

namespace QM01 {

// The zombie maps of "ZombieMap.txt"; only their ids, names and thresholds are in the table.
class ZombieMapProxy : public MapListProxy<ZombieMapProxy> {
 public:
  ZombieMapProxy();

  // The map of PlayerModel::CurZombieMapId.
  PVPMapModel* FndCurMap() const;
  void UnLockZombieMap(int position) { UnLockAt(position); }
};

}  // namespace QM01
