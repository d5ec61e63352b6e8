/*
 * Copies the saved settings into fresh page data held by the mediator, and returns them to their
 * defaults through a dispatched command followed by a new copy.
 */
#include "menu/SettingPanelMediator.h"

#include <string>

#include "framework/CommandDispatcher.h"
#include "menu/SettingPanel.h"
#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

SettingPanelMediator::SettingPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)),
      PageData(std::make_shared<SettingPageData>()) {}

::QM01::SettingPanel* SettingPanelMediator::SettingPanel() const {
  // The cast yields null for a component of another type, so callers must test the result even
  // while a view is attached.
  return m_viewComponent ? dynamic_cast<::QM01::SettingPanel*>(m_viewComponent.get()) : nullptr;
}

void SettingPanelMediator::InitOrRelashPageData() {
  const SettingModel& saved = SettingProxy::Instance().Setting();
  auto data = std::make_shared<SettingData>();
  data->Sensitivity = saved.Sensitivity();
  data->SniperSensitivity = saved.SniperSensitivity();
  data->SoundEffect = saved.SoundEffect();
  data->Music = saved.Music();
  data->AutomaticLocking = saved.AutomaticLocking();
  data->AutoShot = saved.AutoShot();
  PageData->SettingData = std::move(data);
}

void SettingPanelMediator::ReSet() {
  // The command has to come first: the copy reads the saved settings, so taking it earlier would
  // leave the page with the old values.
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(CmdEnum::ResetSetting));
  InitOrRelashPageData();
}

}  // namespace QM01
