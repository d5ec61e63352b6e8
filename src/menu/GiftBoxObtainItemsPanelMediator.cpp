/*
 * Turns a fragment reward into the counts for a progress display and, when the reward completes a
 * locked weapon, queues a weapon carrier on the shared page data and dispatches an equip command.
 * The held count is read from the weapon as it stands, so the call has to come before the
 * fragments are granted, or they would be counted twice.
 */
#include "menu/GiftBoxObtainItemsPanelMediator.h"

#include <string>
#include <utility>

#include "framework/CommandDispatcher.h"
#include "menu/GiftBoxObtainItemsPanel.h"
#include "profile/CmdEnum.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

GiftBoxObtainItemsPanelMediator::GiftBoxObtainItemsPanelMediator(
    engine::Ref<engine::Component> panel, std::shared_ptr<GiftBoxObtainItemsPageData> page)
    : Mediator(std::string(NAME), std::move(panel)), PageData(std::move(page)) {}

std::optional<GiftBoxRewardFragmentData> GiftBoxObtainItemsPanelMediator::CreateFragmentData(
    const RewardItemCarrier& carrier) {
  const WeaponModel* weapon =
      WeaponProxy::Instance().FindWeaponByWeaponNameEnum(carrier.WeaponNameEnum);
  if (!weapon) return std::nullopt;
  GiftBoxRewardFragmentData data;
  data.PreFragmentCnt = weapon->CurFragment();
  data.AddFramentCnt = carrier.RewardCnt;
  data.UnLockFragmentCnt = weapon->FragmentsNumber;
  data.WeaponSpritePath = carrier.SpritePath;
  // With 7 held, 5 added and 10 needed, 12 reaches 10 and a locked weapon is completed; with 2
  // added, 9 is not enough. A weapon already unlocked yields progress data alone.
  if (data.PreFragmentCnt + data.AddFramentCnt >= data.UnLockFragmentCnt && !weapon->UnLocked()) {
    RewardItemCarrier completed;
    completed.Id = weapon->Id;
    completed.RewardType = RewardItemTypeEnum::Weapon;
    completed.PropType = PropEnum::None;
    completed.WeaponNameEnum = weapon->WeaponNameEnum;
    completed.Quality = carrier.Quality;
    completed.RewardCnt = 1;
    completed.DisplayName = weapon->Name;
    completed.SpritePath = carrier.SpritePath;
    PageData->RewardWeaponCarrierList.push_back(std::move(completed));
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(CmdEnum::EquipWeaponByWeaponEnum),
        engine::Payload(weapon->WeaponNameEnum));
  }
  return data;
}

::QM01::GiftBoxObtainItemsPanel* GiftBoxObtainItemsPanelMediator::GiftBoxObtainItemsPanel() const {
  // The type is written with a leading :: because inside this class the method of the same name
  // hides it. The cast gives null when the view component is of another type.
  return dynamic_cast<::QM01::GiftBoxObtainItemsPanel*>(ViewComponent().get());
}

}  // namespace QM01
