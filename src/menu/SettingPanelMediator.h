#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/SettingPageData.h"

namespace QM01 {

class SettingPanel;

// The settings panel's mediator. It follows no view event: the settings raise none.
class SettingPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "SettingPanelMediator";

  explicit SettingPanelMediator(engine::Ref<engine::Component> panel);

  std::shared_ptr<SettingPageData> PageData;

  // The view component as the settings panel; null when it is none or gone.
  ::QM01::SettingPanel* SettingPanel() const;

  // A fresh copy of the saved settings.
  void InitOrRelashPageData();
  // Every setting back to its default, then a fresh copy.
  void ReSet();
};

}  // namespace QM01
