#pragma once
#include "profile/MapListProxy.h"

namespace QM01 {

// The battle-royale maps of "VORXMap.txt".
class VORXMapProxy : public MapListProxy<VORXMapProxy> {
 public:
  VORXMapProxy();

  // The map of PlayerModel::CurVORXMapId.
  PVPMapModel* FndCurMap() const;
  void UnLockVORXMap(int position) { UnLockAt(position); }
};

}  // namespace QM01
