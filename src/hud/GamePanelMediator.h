#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "hud/GamePanelExpan.h"

namespace QM05 {

// The HUD's mediator. While it is registered with the MVC root, its panel is the HUD that game
// code reaches through GamePanelExpan().
class GamePanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "GameMediator";

  // The panel must implement GamePanelExpan.
  explicit GamePanelMediator(engine::Ref<engine::Component> panel);

  // The open HUD, or null: before the first HUD, after it closes (its mediator removed) and once
  // its object is gone. Every caller checks it.
  static ::QM05::GamePanelExpan* GamePanelExpan();

  void OnRegister() override;
  void OnRemove() override;

 private:
  static engine::Ref<engine::Component>& published();
};

}  // namespace QM05
