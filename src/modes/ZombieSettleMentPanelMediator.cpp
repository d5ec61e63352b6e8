#include "modes/ZombieSettleMentPanelMediator.h"

#include <string>
#include <utility>

namespace QM01 {

ZombieSettleMentPanelMediator::ZombieSettleMentPanelMediator(engine::Ref<engine::Component> panel)
    : PVPSettleMentPanelMediator(std::string(NAME), std::move(panel)) {}

}  // namespace QM01
