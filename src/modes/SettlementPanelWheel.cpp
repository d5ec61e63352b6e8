// The multiplier wheel's ad and the ways back to the menu with or without its extra coins.
#include "data/UIUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "modes/SettlementPanel.h"
#include "sdk/SDKMgr.h"

namespace QM01 {

using engine::Ref;

void SettlementPanel::Update() {
  if (const auto rect = gameObject().GetComponent<engine::RectTransform>())
    PanelProtocol::FitBanner(*rect, 0.0f, 0.0f, UIUtil::CanSetBannerSize());
}

void SettlementPanel::StopGetReward() {
  if (wheel) wheel->Stop();
}

void SettlementPanel::GetReward() {
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (!sdk) return;
  const Ref<SettlementPanel> self(*this);
  sdk->ShowReward(
      [self] {
        if (self && self->wheel) self->Continue(self->wheel->RewardDoubling);
      },
      "SettlementRewardPanel", true, kRewardFailText);
}

void SettlementPanel::NoThanks() {
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (UIUtil::GetABConfigs() != "3" || !sdk) {
    Continue(1);
    return;
  }
  const Ref<SettlementPanel> self(*this);
  sdk->ShowInterstitial(
      "PVESettlementPanel",
      [self] {
        if (self) self->Continue(1);
      },
      true, 1.0f);
}

void SettlementPanel::Continue(int m) {
  // A late reward after leaving, or a second press, pays nothing more.
  if (!Leave()) return;
  int extra = 0;
  if (settled_ && !settled_->extraCredited) {
    settled_->extraCredited = true;
    extra = RewardCoin * (m - 1);
  }
  const Ref<SettlementPanel> self(*this);
  LoadMenu([self, extra] {
    if (self) self->Close();
    if (extra > 0) MenuPanel::GetSettlementCoin() = extra;
  });
}

}  // namespace QM01
