#pragma once
#include <string_view>

#include "engine/core/Payload.h"
#include "framework/mvc/ViewInteractionBase.h"
#include "menu/ViewInteractionEnum.h"

namespace QM01 {

// The one handler of every panel-opening request: each id opens a fixed panel in a fixed layer.
class OpenPanelInteraction : public HxFramework::MVC::ViewInteractionBase {
 public:
  struct Route {
    ViewInteractionEnum id;
    std::string_view panel;
    int layer;
    // Loading screens leave nothing of the menu behind them.
    bool closeAllFirst;
  };
  // In the order they register.
  static const Route kRoutes[13];

 protected:
  void AddInteraction() override;

 private:
  void Open(const Route& route, const engine::Payload& payload);
};

}  // namespace QM01
