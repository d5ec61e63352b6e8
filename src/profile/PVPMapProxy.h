#pragma once
#include <memory>
#include <vector>

#include "profile/GiftBoxData.h"
#include "profile/GiftBoxRewardItemModel.h"
#include "profile/MapListProxy.h"
#include "profile/PVPMapGiftBoxModel.h"

namespace QM01 {

// The team-match maps of "PVPMap.txt" with their MVP boxes; unlocked by the player's trophies.
class PVPMapProxy : public MapListProxy<PVPMapProxy> {
 public:
  PVPMapProxy();

  // The map of PlayerModel::CurPVPMapId.
  PVPMapModel* FndCurMap() const;
  void UnLockPVPMap(int position) { UnLockAt(position); }
  // Nothing for a map without a box.
  void OpenGiftBox(int position);
  void PVPMapObtainMVP(int position);
  std::unique_ptr<PVPMapGiftBoxModel> CreateGiftBox(
      int id, int mapId, const GiftBoxData& box,
      std::shared_ptr<const std::vector<GiftBoxRewardItemModel>> items) const;

 private:
  void AttachGiftBoxes();
};

}  // namespace QM01
