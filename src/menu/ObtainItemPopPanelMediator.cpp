/*
 * Looks up the weapon a reward belongs to and writes its fragment figures into the page data it
 * shares with the panel.
 */
#include "menu/ObtainItemPopPanelMediator.h"

#include <string>
#include <utility>

#include "menu/ObtainItemPopPanel.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

ObtainItemPopPanelMediator::ObtainItemPopPanelMediator(engine::Ref<engine::Component> panel,
                                                       std::shared_ptr<ObtainItemPopPageData> page)
    : Mediator(std::string(NAME), std::move(panel)), PageData(std::move(page)) {}

void ObtainItemPopPanelMediator::CreateRewardWeaponFragmentData(const RewardItemCarrier& carrier) {
  const WeaponModel* weapon =
      WeaponProxy::Instance().FindWeaponByWeaponNameEnum(carrier.WeaponNameEnum);
  if (!weapon) {
    // An empty value makes the panel show the reward as a plain item.
    PageData->RewardWeaponData.reset();
    return;
  }
  // Fragments held, fragments needed and whether the weapon is still locked, as they stand at the
  // moment of the call.
  PageData->RewardWeaponData =
      RewardFragmentWeaponData{weapon->CurFragment(), weapon->FragmentsNumber, !weapon->UnLocked()};
}

::QM01::ObtainItemPopPanel* ObtainItemPopPanelMediator::ObtainItemPopPanel() const {
  return dynamic_cast<::QM01::ObtainItemPopPanel*>(ViewComponent().get());
}

}  // namespace QM01
