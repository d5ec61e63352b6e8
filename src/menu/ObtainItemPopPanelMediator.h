#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/ObtainItemPopPageData.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class ObtainItemPopPanel;

class ObtainItemPopPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "ObtainItemPopPanelMediator";

  ObtainItemPopPanelMediator(engine::Ref<engine::Component> panel,
                             std::shared_ptr<ObtainItemPopPageData> page);

  std::shared_ptr<ObtainItemPopPageData> PageData;

  // The fragment count of the item's weapon; none when the item names no weapon of the table.
  void CreateRewardWeaponFragmentData(const RewardItemCarrier& carrier);
  // The panel this mediator serves, when it is one.
  ::QM01::ObtainItemPopPanel* ObtainItemPopPanel() const;
};

}  // namespace QM01
