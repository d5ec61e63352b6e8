#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIElement.h"
#include "menu/AdRewardPreView.h"
#include "menu/IWatchAdRewardData.h"

namespace QM01 {

class WatchADRewardPanel;

// One card of the free-rewards page: the entry's picture and name, what a box may hold, the
// claims left today and the claim button.
class AdRewardBoxItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "AdRewardBoxItem"; }
  void Clear() override;

  void Init(WatchADRewardPanel& owner, std::shared_ptr<IWatchAdRewardData> data, bool isFree);
  // The free or the ad button, answering while claims are left today.
  void ReflashUI(bool isFree);
  void HidePreView();
  // The ad button's marker shows while no rewarded ad is ready.
  void ShowNoAdMarker();
  void OnItemImgBtnClick();
  // The card back at its place below and sliding up, for the page's show sequence.
  engine::TweenPtr ShowAni(float delay);

  std::shared_ptr<IWatchAdRewardData> rewardData;
  engine::Ref<WatchADRewardPanel> panel;
  engine::Vector3 itemRootPosition;

  engine::Ref<engine::RectTransform> ItemRoot;
  engine::Ref<engine::Image> BoxItemBg;
  engine::Ref<engine::Text> ItemName;
  engine::Ref<engine::Image> ItemImg;
  engine::Ref<AdRewardPreView> ItemPreview;
  engine::Ref<engine::Button> WatchAdBtn;
  engine::Ref<engine::Text> FreeCntText;
  engine::Ref<engine::Button> FreeObtainBtn;
  engine::Ref<engine::Text> FreeText;
  engine::Ref<engine::Text> ItemCountTxt;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnRelease() override;

 private:
  void OnFreeObtainBtnClick();
  void OnWatchAdBtnClick();
  void Claim();

  // The slide of the last show; it plays inside the page's sequence, so only this handle stops it.
  engine::TweenPtr showTween_;
  bool itemRootRemembered_ = false;
};

}  // namespace QM01
