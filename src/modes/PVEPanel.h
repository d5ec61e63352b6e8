#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "profile/GiftBoxEnum.h"

namespace QM01 {

class PVEPanelMediator;
class PVEGiftBox;
class PVELevelButton;
struct PVEGiftBoxData;

struct PVEPanelData : engine::PanelData {};

// The PVE entry page: the strip of numbered levels, the road to level 180, the selected level's
// task, the main-plot weapon, the three star boxes and the play button.
// Its layout is content/Resources/UI/PVEPanel.layout.
class PVEPanel : public HxFramework::DataPanel<PVEPanelData> {
 public:
  static constexpr std::string_view Name = "PVEPanel";
  // The road is drawn for this many levels, with a milestone every sixth of it.
  static constexpr int kRoadLevels = 180;

  std::shared_ptr<PVEPanelMediator> mediator;
  std::vector<engine::Ref<PVELevelButton>> LevelBtn1PooList;
  std::vector<engine::Ref<PVELevelButton>> LevelBtn2PooList;
  std::vector<engine::Ref<PVELevelButton>> levelBtnList;
  engine::Ref<engine::GridLayoutGroup> levelContentHLG;
  float levelSVContentWidth = 0.0f;
  float levelBtnWidth = 179.0f;
  float ironBoxFillAmount = 0.189f;
  float silverBoxFillAmount = 0.542f;
  float goldBoxFillAmount = 0.921f;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& data) override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // The mediator's redraws.
  void OnSwitchLevel(int previousId, int newId);
  void OnPVELevelModified(int levelId);
  void ReflashGiftBox(GiftBoxEnum box);

  // The widgets' taps.
  void OnLevelBtnClick(int levelId);
  void OnRewardCoinClick(int levelId);
  void OnGiftBoxBtnClick(const PVEGiftBoxData& box);
  void OnPlayBtnClick();

  // The star bar's fill for the page's stars and boxes.
  float StarBarFill() const;
  // How many sixths of the road the milestone marker stands at for a selected level.
  static int MilestoneSixths(int curLevelId);

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void BindButtons();
  void SetFixedTexts();
  void BuildLevelStrip();
  engine::Ref<PVELevelButton> PooledButton(std::size_t index);
  void MoveStripTo(int levelId);
  float HalfViewWidth() const;
  float StripLimit(int levelId) const;
  float ContentLocalX() const;
  void SlideContentTo(float localX);
  void OnStopMoveLevelSV();
  void OnLevelSVValueChanged(engine::Vector2 position);
  void DrawTask();
  void DrawReward();
  void DrawGiftBoxes();
  void DrawRoad();
  void RefreshButton(int levelId);
  engine::Ref<PVEGiftBox> GiftBoxWidget(GiftBoxEnum box) const;
  void OpenCoinsByAd();
  void OpenSetting();
  void GoHome();
  void CreditCoins(int coins);

  WidgetIndex widgets_;
};

}  // namespace QM01
