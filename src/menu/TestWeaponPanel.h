#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"

namespace QM01 {

class WeaponModel;

struct TestWeaponPanelData : engine::PanelData {};

// Offers one locked weapon, drawn by its trial weight, for a match in return for a rewarded ad;
// closes itself at once when no weapon can be offered. Its layout is
// content/Resources/UI/TestWeaponPanel.layout.
class TestWeaponPanel : public HxFramework::DataPanel<TestWeaponPanelData> {
 public:
  static constexpr std::string_view Name = "TestWeaponPanel";

  std::string weaponPath = "WeaponUI/";
  engine::Ref<engine::Image> ImgTestWeapon;
  engine::Ref<engine::Text> TxtTestWeaponName;
  engine::Ref<engine::Button> BtnTestWeapon;
  engine::Ref<engine::Button> BtnCloseTest;
  engine::Ref<engine::Button> BtnCancelTest;
  // The weapon on offer; nullptr before the pick and when nothing qualifies.
  const WeaponModel* offered = nullptr;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void ClearUIComponents() override;

  void RandomWeapon();
  void ShowTestWeapon(const WeaponModel& weapon);
};

}  // namespace QM01
