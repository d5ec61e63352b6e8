/*
 * Turns reward commands into changes of the player's belongings. The list command and the
 * single-item command both end in Grant, which sends each item by its type to WeaponProxy or to
 * the coin balance.
 */
#include "profile/ObtainRewardItemCmd.h"

#include <vector>

#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

void ObtainRewardItemCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ObtainRewardItemListCmd),
                  HxFramework::Handler::Of(this, &ObtainRewardItemCmd::ObtainRewardItemList));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ObtainRewardItemCmd),
                  HxFramework::Handler::Of(this, &ObtainRewardItemCmd::ObtainRewardItem));
}

void ObtainRewardItemCmd::ObtainRewardItemList(const engine::Payload& p) {
  for (const RewardItemCarrier& item : engine::PayloadCast<std::vector<RewardItemCarrier>>(p))
    Grant(item);
}

void ObtainRewardItemCmd::ObtainRewardItem(const engine::Payload& p) {
  Grant(engine::PayloadCast<RewardItemCarrier>(p));
}

// PropType matters only for Prop rewards, so weapons are dealt with before it is looked at.
void ObtainRewardItemCmd::Grant(const RewardItemCarrier& item) {
  if (item.RewardType == RewardItemTypeEnum::Weapon) {
    WeaponProxy::Instance().RewardWeapon(item);
    return;
  }
  // Reward types other than Weapon and Prop grant nothing.
  if (item.RewardType != RewardItemTypeEnum::Prop) return;
  switch (item.PropType) {
    case PropEnum::Gold:
    case PropEnum::LargeGold: {
      auto& model = PlayerModelProxy::Instance().PlayerModel();
      // Both coin kinds feed the same balance by RewardCnt; SaturatingAdd replaces a plain sum,
      // whose int overflow would be undefined.
      model.SetCurCoin(SaturatingAdd(model.CurCoin(), item.RewardCnt));
      return;
    }
    case PropEnum::RemoveAds:
      // The ad-free switch belongs to the ad layer.
      return;
    // A new PropEnum value lands here and goes to WeaponProxy unless it gets a case of its own.
    default:
      WeaponProxy::Instance().RewardProp(item);
  }
}

}  // namespace QM01
