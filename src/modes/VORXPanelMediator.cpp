/*
 * Keeps a small record of the player's coins and current map for the panel. InitPageData copies
 * both from the player model; after that the coin-change event overwrites the coin count alone, so
 * the map id stays as last copied until InitPageData runs again.
 */
#include "modes/VORXPanelMediator.h"

#include <string>
#include <utility>

#include "framework/Handler.h"
#include "modes/VORXPanel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {

VORXPanelMediator::VORXPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)), PageData(std::make_shared<VORXPageData>()) {
  AddEventListener(static_cast<int>(ViewEnum::PlayerCoinChanged),
                   HxFramework::Handler::Of(this, &VORXPanelMediator::OnPlayerCoinChanged));
}

void VORXPanelMediator::OnRegister() { Mediator::OnRegister(); }

void VORXPanelMediator::InitPageData() {
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData->CurCoin = player.CurCoin();
  PageData->CurPVPMapId = player.CurPVPMapId();
}

// The label is not rewritten here: it changes on open and through the coin fly-up.
void VORXPanelMediator::OnPlayerCoinChanged(const engine::Payload& p) {
  // The payload replaces the count, so a sender has to pass the whole new balance as an int, not
  // the difference.
  PageData->CurCoin = engine::PayloadCast<int>(p);
}

::QM01::VORXPanel* VORXPanelMediator::VORXPanel() const {
  return dynamic_cast<::QM01::VORXPanel*>(ViewComponent().get());
}

}  // namespace QM01
