#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"

namespace QM01 {

class TestPanelPVPItem;

struct TestSetPanelData : engine::PanelData {};

// The developer's editor of the saved player data, written straight through the profile models
// without commands, and the test-map switch of the level modes. Developer builds only; its
// layout is content/Resources/UI/TestSetPanel.layout.
class TestSetPanel : public HxFramework::DataPanel<TestSetPanelData> {
 public:
  static constexpr std::string_view Name = "TestSetPanel";

  // In memory only: on from the switch's tap until the application ends.
  static bool IsTestMap;

  static void Describe(engine::Fields&) {}

  // The input's whole number; none when the text is not one.
  static std::optional<int> WholeNumber(std::string_view text);

  std::vector<engine::Ref<TestPanelPVPItem>> pvpItemList;

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void ClearUIComponents() override;

  const WidgetIndex& Widgets() const { return widgets_; }

 private:
  void BindButtons();
  void FillInputs();
  void BuildMapPage();
  void ShowPage(bool normal);
  std::optional<int> Input(std::string_view field) const;

  void OnPVEMaxLockLevelBtnClick();
  void OnPVELevelStarCntBtnClick();
  void OnLotteryCntBtnClick();
  void OnCurCoinBtnClick();
  void OnDailySignDaysBtnClick();
  void OnDailySignRoundBtnClick();
  void OnPlayerBloodVolumeBtnClick();
  void OnModifyLastSignDateBtnClick();
  void OnModifyLastLotteryDateBtnClick();
  void OnClearADRReflashTimeBtnClick();
  void OnChangeLanguageBtnClick();

  WidgetIndex widgets_;
};

}  // namespace QM01
