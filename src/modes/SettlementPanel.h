#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Ease.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "hud/MultiplierWheel.h"
#include "modes/SettledMatch.h"
#include "modes/SettlementPageData.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponModel.h"

namespace QM01 {

class SettlementPanelMediator;

// The panel's open data; it is opened without any.
struct SettlementPanelData : engine::PanelData {};

// The results of a PVE level or a mountain-snipe chapter: victory or defeat, the stars, the coin
// lines counted up and credited, the main-plot weapon's fragments, a weapon trial for an ad and,
// last, the multiplier wheel whose rewarded ad adds the extra coins back in the menu. Leaving
// early still pays what the match earned. Its layout is
// content/Resources/UI/SettlementPanel.layout.
class SettlementPanel : public HxFramework::DataPanel<SettlementPanelData> {
 public:
  static constexpr std::string_view Name = "SettlementPanel";
  static constexpr std::string_view kRewardFailText =
      "Ad Load Failed, Please Try Again Later! Network May Unavailable";

  std::shared_ptr<SettlementPanelMediator> mediator;
  std::shared_ptr<SettlementPageData> PageData;
  // The multiplier wheel, with the multiplier it stopped at.
  engine::Ref<QM05::MultiplierWheel> wheel;
  // The total as counted up on screen; the wheel multiplies it.
  int RewardCoin = 0;
  // The locked weapon offered for a trial; none when every weapon is owned.
  WeaponModel* m_TestWeapon = nullptr;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // Opens the new-weapon pop-up when the unlocked weapon is the one these fragments went to.
  void ShowGetNewWeaponPanel(int weaponId);
  static RewardItemCarrier TypeChange(const SettlementWeaponData& weapon);
  // Back to the menu, which credits the total times (m - 1) more.
  void Continue(int m);
  // The wheel's button: stops the pointer, then asks for the rewarded ad after a short wait.
  void StopGetReward();

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void BindButtons();
  void OnClick(std::string_view button, std::function<void()> action);
  void PrepareWidgets();
  void SetTexts();
  void ChangeTestWeapon();

  // The reveal, built as one tween sequence under the panel's id.
  void StartReveal(bool win);
  void AppendStars(engine::TweenSequence& sequence);
  void AppendBilling(engine::TweenSequence& sequence);
  void AppendFragments(engine::TweenSequence& sequence);
  void StartCountUp();
  void CreditCoins(bool withFly);
  bool CompletesWeapon() const;
  bool CountsFragments() const;
  void ShowBottomButtons(bool delayed);
  void SendFragments();
  // Whatever the reveal had not paid yet, paid as the panel goes.
  void SettleOwed();

  void GetReward();
  void NoThanks();
  void TryWeapon();
  void OpenSettings();
  void OpenCoinAd();
  // Leaves for the menu once; false when the panel is already on its way.
  bool Leave();
  void LoadMenu(std::function<void()> loaded);

  void Scale(std::string_view name, float scale) const;
  engine::TweenPtr ScaleTween(std::string_view name, float to, float seconds,
                              engine::Ease ease) const;

  WidgetIndex widgets_;
  std::shared_ptr<SettledMatch> settled_;
  float lastRollCoin_ = -1.0f;
  bool revealed_ = false;
  bool leaving_ = false;
};

}  // namespace QM01
