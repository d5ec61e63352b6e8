#pragma once
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/WeaponPageData.h"
#include "profile/GiftBoxRewardCarrier.h"

namespace QM01 {

class WeaponPanel;

// The weapon shop's mediator: builds the page record once, from the weapon table and the
// profile, and keeps it in step with the weapon and coin events.
class WeaponPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "WeaponPanelMediator";

  explicit WeaponPanelMediator(engine::Ref<engine::Component> panel);

  WeaponPageData PageData;

  // The view component when it is the shop.
  ::QM01::WeaponPanel* WeaponPanel() const;

  void OnRegister() override;
  void InitPageData();

  // The consumable-by-ad reward for the selected item; an empty list when it is not a prop.
  GiftBoxRewardCarrier ObtainSelectProp();
  // The rocket consumable of the prop tab, or nullptr.
  WeaponItemData* GetRPGBullet();
  // Rewarded-ad amount of a consumable; 0 for one that cannot be had by ad.
  static int AdObtainPropCnt(PropEnum prop);

 private:
  void OnWeaponUnLock(const engine::Payload& payload);
  void OnPlayerCoinChanged(const engine::Payload& payload);
  void OnWeaponTryUse(const engine::Payload& payload);
  void OnWeaponEquip(const engine::Payload& payload);
  void OnWeaponObtainCntChanged(const engine::Payload& payload);

  static void SortByPrice(std::vector<WeaponItemData*>& items);
};

}  // namespace QM01
