#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "framework/ui/DataPanel.h"
#include "modes/MapPage.h"

namespace QM01 {

class ZombiePanelMediator;

struct ZombiePanelData : engine::PanelData {};

// The zombie-match page of the mode tab host: Play starts a zombie match through the matchmaking
// screen, on a map drawn anew at each start when the current one is "Random". Its layout is
// content/Resources/UI/ZombiePanel.layout.
class ZombiePanel : public HxFramework::DataPanel<ZombiePanelData, MapPage> {
 public:
  static constexpr std::string_view Name = "ZombiePanel";

  std::shared_ptr<ZombiePanelMediator> mediator;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnPlayBtnClick() override;

 protected:
  void Update() override;

  void RefillPageData() override;
  int PageCoins() const override;
  int PageMapId() const override;
  std::size_t MapCount() const override;
  const MapCardData& MapEntry(std::size_t k) const override;
  CmdEnum SwitchCommand() const override { return CmdEnum::ZombieSwitchMap; }

 private:
  static void Launch();
};

}  // namespace QM01
