#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/PVPMatchPageData.h"

namespace QM01 {

class PVPMatchPanel;

// Reads the set-up match's roster once, as the matchmaking screen opens.
class PVPMatchPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "PVPMatchPanelMediator";

  explicit PVPMatchPanelMediator(engine::Ref<engine::Component> panel);

  PVPMatchPageData PageData;

  // The panel this mediator serves, when it is one.
  ::QM01::PVPMatchPanel* PVPMatchPanel() const;

  void InitPageData();
};

}  // namespace QM01
