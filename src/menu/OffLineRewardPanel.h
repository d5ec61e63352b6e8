#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"

namespace QM01 {

class OffLineRewardPanelMediator;

struct OffLineRewardPanelData : engine::PanelData {};

// The coins for the time away: take them, double them with a rewarded ad, or decline.
// Its layout is content/Resources/UI/OffLineRewardPanel.layout.
class OffLineRewardPanel : public HxFramework::DataPanel<OffLineRewardPanelData> {
 public:
  static constexpr std::string_view Name = "OffLineRewardPanel";

  std::shared_ptr<OffLineRewardPanelMediator> mediator;
  // The opener's data; its hide callback hears the coins granted.
  std::shared_ptr<ZRCommonUIData<int, int>> uiData;

  engine::Ref<engine::RectTransform> WindowBg;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::RectTransform> ImgMoreCoinBox;
  engine::Ref<engine::RectTransform> OfflineRewardParticle;
  engine::Ref<engine::Text> TxtGetCoinNum;
  engine::Ref<engine::Text> TxtOfflineTime;
  engine::Ref<engine::Text> TxtNum;
  engine::Ref<engine::Text> TxtTime;
  engine::Ref<engine::Button> BtnGet;
  engine::Ref<engine::Button> BtnDouble;
  engine::Ref<engine::Text> TxtWatchAd;
  engine::Ref<engine::Text> TxtGetNow;
  engine::Ref<engine::Button> BtnCancel;
  engine::Ref<engine::Text> TxtCancel;

  static void Describe(engine::Fields& f);

  // "X" and the count up to 1000, above it thousands with at most two decimals and "K".
  static std::string CoinCountText(int count);

  void OnInit(const std::shared_ptr<engine::PanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& data) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

 private:
  void RegisterMediator();
  void OnBtnGetClick();
  void OnBtnDoubleClick();
  void OnDoubleRewardEarned();
  void OnDeclineClick();
  // Once the reward is settled every button stops answering, so a second tap cannot credit it
  // again while the window shrinks.
  bool Settle();
  void CloseWindow();

  bool settled_ = false;
};

}  // namespace QM01
