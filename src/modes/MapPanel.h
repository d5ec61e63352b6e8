#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "profile/CmdEnum.h"
#include "profile/GameMode.h"

namespace QM01 {

struct MapPanelData : engine::PanelData {};

// The mode tab host of the menu frame: Mission, Team and Zombie tabs over one mode page at a
// time, which it opens beneath itself in the common layer. Its layout is
// content/Resources/UI/MapPanel.layout.
class MapPanel : public HxFramework::DataPanel<MapPanelData> {
 public:
  static constexpr std::string_view Name = "MapPanel";

  // The mode page shown under the tabs; each page names itself here when it opens.
  static engine::Ref<engine::UIPanel>& CurMapUIPanel();
  // The mode the host opens with; PVE at start-up.
  static ::GameMode& m_GameMode();

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnHide() override;
  void ClearUIComponents() override;

  void RefreshPanel();
  void OpenPvePanel();
  void OpenPvpPanel();
  void OpenZombiePanel();

  const WidgetIndex& widgets() const { return widgets_; }

 private:
  // Replaces the shown page by `page`, sending the set-up command first when there is one.
  void SwitchTo(std::string_view page, std::optional<CmdEnum> setUp);
  static void OpenPage(std::string_view page);

  WidgetIndex widgets_;
};

}  // namespace QM01
