#include "menu/MenuPanelMediator.h"

#include <string>
#include <utility>

#include "menu/MenuPanel.h"
#include "profile/ViewEnum.h"

namespace QM01 {

MenuPanelMediator::MenuPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {}

::QM01::MenuPanel* MenuPanelMediator::MenuPanel() const {
  return dynamic_cast<::QM01::MenuPanel*>(ViewComponent().get());
}

void MenuPanelMediator::OnRegister() {
  Mediator::OnRegister();
  AddEventListener(static_cast<int>(ViewEnum::PlayerCoinChanged),
                   HxFramework::Handler::Of(this, &MenuPanelMediator::OnPlayerCoinChanged));
}

// The bar's own count stays: a fly that is counting up owns it until it ends.
void MenuPanelMediator::OnPlayerCoinChanged(const engine::Payload& p) {
  const int coins = engine::PayloadCast<int>(p);
  ::QM01::MenuPanel* panel = MenuPanel();
  if (!panel || !panel->gameObject().activeInHierarchy()) return;
  panel->ShowCoinCount(coins);
}

}  // namespace QM01
