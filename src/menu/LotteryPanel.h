#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "menu/LotteryOutcome.h"
#include "menu/LotteryPageData.h"
#include "profile/GiftBoxEnum.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class LotteryGiftBox;
class LotteryPanelMediator;
class LotteryRuleIntruducePop;
class LotteryScrollView;

struct LotteryPanelData : engine::PanelData {};

// The lottery: three reels drawn for coins or a rewarded ad, three alike win that prop three
// times over, coins on the reels are paid out, and the day's draws open three boxes. Its layout
// is content/Resources/UI/LotteryPanel.layout, which also sets the reels' two speed curves.
class LotteryPanel : public HxFramework::DataPanel<LotteryPanelData> {
 public:
  static constexpr std::string_view Name = "LotteryPanel";
  // The reel window's canvas order at rest and while a draw plays over the mask.
  static constexpr int kWindowSortingOrder = 148;
  static constexpr int kWindowRaisedSortingOrder = 151;

  std::shared_ptr<engine::AnimationCurve> RollingStartCurve;
  std::shared_ptr<engine::AnimationCurve> RollingStopCurve;
  std::shared_ptr<LotteryPanelMediator> lotteryPanelMediator;
  std::shared_ptr<::QM01::LotteryPageData> LotteryPageData;
  engine::Vector2 titleRootInitPos;
  engine::Vector2 lotteryPanelGiftBoxRootInitPos;
  float ironBoxFillAmount = 0.22f;
  float silverBoxFillAmount = 0.578f;
  float goldBoxFillAmount = 0.958f;

  engine::Ref<engine::Transform> TitleRoot;
  engine::Ref<engine::Text> CoinCntText;
  engine::Ref<engine::Transform> CoinImg;
  engine::Ref<engine::Transform> LotteryCoinBtn;
  engine::Ref<engine::Transform> LotteryVideoBtn;
  engine::Ref<engine::Transform> LotteryPanelGiftBoxRoot;
  engine::Ref<engine::Text> GiftBoxLotteryCntText;
  engine::Ref<engine::Image> LotteryGiftBpxProcess;
  engine::Ref<LotteryGiftBox> GiftBoxOne;
  engine::Ref<LotteryGiftBox> GiftBoxTwo;
  engine::Ref<LotteryGiftBox> GiftBoxThree;
  engine::Ref<engine::Image> MaskPanelImg;
  engine::Ref<engine::Transform> LotteryPanelScrollWIndow;
  engine::Ref<engine::Canvas> LotteryPanelScrollWIndowCanvas;
  std::array<engine::Ref<LotteryScrollView>, 3> LotteryScrollViews;
  engine::Ref<engine::Transform> LotteryItem;
  engine::Ref<engine::Transform> LottorySuccessParticle;
  engine::Ref<engine::Transform> LotteryCoinRoot;
  engine::Ref<engine::Text> LotteryCoinCntText;
  engine::Ref<::QM01::LotteryRuleIntruducePop> LotteryRuleIntruducePop;

  static void Describe(engine::Fields& f) {
    f("RollingStartCurve", &LotteryPanel::RollingStartCurve);
    f("RollingStopCurve", &LotteryPanel::RollingStopCurve);
  }

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // A draw paid for has started: the window rises over the mask and the reels spin onto the
  // three results.
  void StartLottery(std::vector<RewardItemCarrier> results);
  void LotteryIsProp(const RewardItemCarrier& item);
  void LotteryIsGold(int coins);
  void LotteryFail(const std::string& reason);
  // From a draw's start until its prize is handed over.
  bool IsDrawing() const { return pendingDraw_.has_value(); }

  void LotteryCntChanged(int count);
  float GetGiftBoxProcessFillAmount(int count) const;
  void ReflashGiftBox(GiftBoxEnum giftBoxEnum);
  void ShowCoinCount(int coins);
  void GetCoinByAdCallBack(int coins);

 protected:
  void Update() override;

 private:
  // A draw whose prize has not been handed over yet.
  struct PendingDraw {
    std::vector<RewardItemCarrier> results;
    std::optional<LotteryOutcome> outcome;
  };

  void BindWidgets();
  void BindButtons();
  void SetFixedTexts();
  void InitReels();
  void ShowAni();
  void IdleReels(float first, float second, float third);
  void Remember(LotteryOutcome outcome);
  void FinishDraw();
  // A draw left unfinished (the page hidden or closed, or a new draw over it) is paid at once,
  // without its animation.
  void SettleUnfinishedDraw();
  void ResetWindowAtOnce();
  void PlayerLotteryWindowResetAni(engine::TweenSequence& sequence);
  void PlayLotteryCoinAni(int coins, std::function<void()> done);
  void RedrawBoxes();

  void OnLotteryCoinBtnClick();
  void OnLotteryVideoBtnClick();
  void OnLotteryRuleBtnClick();
  void OnCloseBtnClick();
  void OnAdObtainCoinBtnClick();
  void OnSettingBtnClick();
  void OpenCoinsByAd(int coins);
  void OpenHomePanel();

  WidgetIndex widgets_;
  std::optional<PendingDraw> pendingDraw_;
};

}  // namespace QM01
