#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/VORXPageData.h"

namespace QM01 {

class VORXPanel;

// Keeps the map carousel's coin count current.
class VORXPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "VORXPanelMediator";

  explicit VORXPanelMediator(engine::Ref<engine::Component> panel);

  std::shared_ptr<VORXPageData> PageData;

  void OnRegister() override;
  void InitPageData();

  // The panel this mediator serves, when it is one.
  ::QM01::VORXPanel* VORXPanel() const;

 private:
  void OnPlayerCoinChanged(const engine::Payload& p);
};

}  // namespace QM01
