/*
 * Passes this class's own mediator name and the panel to the PVP mediator's constructor, and hands
 * the view component back as the zombie panel.
 */
#include "modes/ZombieSettleMentPanelMediator.h"

#include <string>
#include <utility>

#include "modes/ZombieSettleMentPanel.h"

namespace QM01 {

ZombieSettleMentPanelMediator::ZombieSettleMentPanelMediator(engine::Ref<engine::Component> panel)
    : PVPSettleMentPanelMediator(std::string(NAME), std::move(panel)) {}

::QM01::ZombieSettleMentPanel* ZombieSettleMentPanelMediator::ZombieSettleMentPanel() const {
  // Null when the view component is of another type.
  return dynamic_cast<::QM01::ZombieSettleMentPanel*>(ViewComponent().get());
}

}  // namespace QM01
