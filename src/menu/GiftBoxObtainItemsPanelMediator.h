#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/GiftBoxObtainItemsPageData.h"
#include "menu/GiftBoxRewardFragmentData.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class GiftBoxObtainItemsPanel;

// Reads the fragment progress of the weapons a box's fragments belong to, before the box is
// granted, and notes the weapons the box completes.
class GiftBoxObtainItemsPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "GiftBoxObtainItemsPanelMediator";

  GiftBoxObtainItemsPanelMediator(engine::Ref<engine::Component> panel,
                                  std::shared_ptr<GiftBoxObtainItemsPageData> page);

  std::shared_ptr<GiftBoxObtainItemsPageData> PageData;

  // None when the fragments name no weapon of the weapon table. A box that completes a locked
  // weapon equips it here; the grant that follows unlocks it.
  std::optional<GiftBoxRewardFragmentData> CreateFragmentData(const RewardItemCarrier& carrier);
  // The panel this mediator serves, when it is one.
  ::QM01::GiftBoxObtainItemsPanel* GiftBoxObtainItemsPanel() const;
};

}  // namespace QM01
