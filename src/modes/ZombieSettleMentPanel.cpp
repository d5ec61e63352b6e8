/*
 * Sets up the zombie results on the shared settlement board, supplying its own mediator and going
 * straight back to the menu when the player's page is continued.
 */
#include "modes/ZombieSettleMentPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "modes/ZombieSettleMentPanelMediator.h"

ENGINE_COMPONENT(QM01::ZombieSettleMentPanel)

namespace QM01 {

void ZombieSettleMentPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  InitBoard();
}

std::shared_ptr<PVPSettleMentPanelMediator> ZombieSettleMentPanel::MakeMediator() {
  return std::make_shared<ZombieSettleMentPanelMediator>(engine::Ref<engine::Component>(*this));
}

void ZombieSettleMentPanel::PlayerInfoViewOnContinueOption() { ReturnToMenu(); }

}  // namespace QM01
