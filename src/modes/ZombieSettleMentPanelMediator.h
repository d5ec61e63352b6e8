#pragma once
#include <string_view>

#include "modes/PVPSettleMentPanelMediator.h"

namespace QM01 {

class ZombieSettleMentPanel;

// The zombie scoreboard's page: the team one without row numbers, which the zombie board gives
// by kills over both camps.
class ZombieSettleMentPanelMediator : public PVPSettleMentPanelMediator {
 public:
  static constexpr std::string_view NAME = "ZombieSettleMentPanelMediator";

  explicit ZombieSettleMentPanelMediator(engine::Ref<engine::Component> panel);

  // The panel this mediator serves, when it is one.
  ::QM01::ZombieSettleMentPanel* ZombieSettleMentPanel() const;

 protected:
  void NumberRows() override {}
};

}  // namespace QM01
