/*
 * Opens a team match's results: the panel takes its open data first, then builds the board, and
 * supplies the mediator that makes the page.
 */
#include "modes/PVPSettleMentPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "modes/PVPSettleMentPanelMediator.h"

ENGINE_COMPONENT(QM01::PVPSettleMentPanel)

namespace QM01 {

void PVPSettleMentPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  InitBoard();
}

std::shared_ptr<PVPSettleMentPanelMediator> PVPSettleMentPanel::MakeMediator() {
  return std::make_shared<PVPSettleMentPanelMediator>(engine::Ref<engine::Component>(*this));
}

}  // namespace QM01
