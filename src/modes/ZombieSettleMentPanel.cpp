#include "modes/ZombieSettleMentPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "menu/PanelProtocol.h"
#include "modes/ZombieSettleMentPanelMediator.h"

ENGINE_COMPONENT(QM01::ZombieSettleMentPanel)

namespace QM01 {

std::shared_ptr<engine::PanelData> ZombieSettleMentPanel::OwnData(
    const std::shared_ptr<engine::PanelData>& uiData) const {
  return PanelProtocol::OwnData<ZombieSettleMentPanelData>(uiData);
}

std::shared_ptr<PVPSettleMentPanelMediator> ZombieSettleMentPanel::MakeMediator() {
  return std::make_shared<ZombieSettleMentPanelMediator>(engine::Ref<engine::Component>(*this));
}

void ZombieSettleMentPanel::PlayerInfoViewOnContinueOption() { ReturnToMenu(); }

}  // namespace QM01
