#include "modes/ZombieSettleMentPanelMediator.h"

#include <string>
#include <utility>

namespace QM01 {

ZombieSettleMentPanelMediator::ZombieSettleMentPanelMediator(engine::Ref<engine::Component> panel)
    : PVPSettleMentPanelMediator(std::string(NAME), std::move(panel)) {}

void ZombieSettleMentPanelMediator::Init() {
  if (BuildCamps()) SendMvp();
}

}  // namespace QM01
