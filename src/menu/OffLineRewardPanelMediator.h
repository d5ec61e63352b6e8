#pragma once
#include <string_view>

#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "profile/OffLineRewardPageData.h"

namespace QM01 {

class OffLineRewardPanel;

// Fills the offline reward from the time away when the pop-up initialises.
class OffLineRewardPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "OffLineRewardPanelMediator";

  explicit OffLineRewardPanelMediator(engine::Ref<engine::Component> panel);

  OffLineRewardPageData PageData;

  engine::Ref<QM01::OffLineRewardPanel> OffLineRewardPanel() const;
};

}  // namespace QM01
