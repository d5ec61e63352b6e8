#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// Grants reward items: weapons, coins, consumables and fragments.
class ObtainRewardItemCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ObtainRewardItemList(const engine::Payload& p);
  void ObtainRewardItem(const engine::Payload& p);
  static void Grant(const RewardItemCarrier& item);
};

}  // namespace QM01
