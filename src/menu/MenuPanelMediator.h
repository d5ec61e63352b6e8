#pragma once
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"

namespace QM01 {

class MenuPanel;

// Keeps the menu bar's coin count current; it has no page record.
class MenuPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "MenuPanelMediator";

  explicit MenuPanelMediator(engine::Ref<engine::Component> panel);

  // The view component as the menu bar; null when it is none or gone.
  ::QM01::MenuPanel* MenuPanel() const;

  void OnRegister() override;

 private:
  void OnPlayerCoinChanged(const engine::Payload& p);
};

}  // namespace QM01
