#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/WatchADRewardBoxData.h"
#include "menu/WatchADRewardPageData.h"
#include "menu/WatchADRewardSingleData.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class WatchADRewardPanel;

// Builds the free-rewards page from the ad-reward entries and follows their claims.
class WatchADRewardPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "WatchADRewardPanelMediator";

  explicit WatchADRewardPanelMediator(engine::Ref<engine::Component> panel);

  WatchADRewardPageData PageData;

  engine::Ref<QM01::WatchADRewardPanel> WatchADRewardPanel() const;
  void OnRegister() override;

  // The items an opened box gives: each line that passes its chance and finds its item.
  std::vector<RewardItemCarrier> OpenGiftBox(const WatchADRewardBoxData& box) const;
  // The entry's top amount; none for fragments when no locked fragment weapon is left.
  std::optional<RewardItemCarrier> OpenSingleRewardItem(
      const WatchADRewardSingleData& single) const;

 private:
  void OnEnableObtainCntChange(const engine::Payload& payload);
  void OnLastObtainRewardTimeChanged(const engine::Payload& payload);
  // The panel while it is shown.
  engine::Ref<QM01::WatchADRewardPanel> ShownPanel() const;
};

}  // namespace QM01
