#include "hud/GamePanelMediator.h"

#include <string>
#include <utility>

#include "engine/core/StaticState.h"

namespace QM05 {

GamePanelMediator::GamePanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {}

::QM05::GamePanelExpan* GamePanelMediator::GamePanelExpan() {
  return dynamic_cast<::QM05::GamePanelExpan*>(published().get());
}

void GamePanelMediator::OnRegister() {
  Mediator::OnRegister();
  published() = ViewComponent();
}

// A closed HUD must not be called: its widgets are on their way out.
void GamePanelMediator::OnRemove() {
  Mediator::OnRemove();
  if (published() == ViewComponent()) published() = {};
}

engine::Ref<engine::Component>& GamePanelMediator::published() {
  static engine::Ref<engine::Component> hud;
  static const bool registered =
      (engine::StaticState::Register([] { hud = engine::Ref<engine::Component>(); }), true);
  (void)registered;
  return hud;
}

}  // namespace QM05
