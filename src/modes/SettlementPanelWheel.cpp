// The multiplier wheel and the ways back to the menu with or without its extra coins.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/UIUtil.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/SettlementRewardPanel.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "modes/SettlementPanel.h"
#include "sdk/SDKMgr.h"

namespace QM01 {

using engine::Ref;
using engine::Transform;
using Wheel = QM05::SettlementRewardPanel;

namespace {

constexpr float kWheelSpeed = 40.0f;
constexpr float kAdWait = 0.5f;
constexpr float kAdWaitTick = 0.02f;
constexpr std::string_view kLabels[] = {"TxtX2L", "TxtX3L", "TxtX4L", "TxtX5",
                                        "TxtX4R", "TxtX3R", "TxtX2R"};

}  // namespace

void SettlementPanel::Update() {
  if (const auto rect = gameObject().GetComponent<engine::RectTransform>())
    PanelProtocol::FitBanner(*rect, 0.0f, 0.0f, UIUtil::CanSetBannerSize());
  if (RewardDoubling > 1) return;
  TurnWheel(engine::Time::unscaledDeltaTime());
}

void SettlementPanel::TurnWheel(float dt) {
  const float before = Wheel::GetAngle(pointerRotation_);
  // Fastest through the middle, slowest at the ends of the swing.
  const float factor = before < 8.0f ? 1.2f : 1.2f - std::min(before - 8.0f, 7.0f) / 7.0f;
  pointerRotation_ = std::fmod(
      pointerRotation_ + kWheelSpeed * static_cast<float>(pointerDir) * factor * dt + 360.0f,
      360.0f);
  if (pointerDir > 0 && pointerRotation_ >= 15.0f && pointerRotation_ <= 180.0f) {
    pointerDir = -1;
  } else if (pointerDir < 0 && pointerRotation_ >= 180.0f && pointerRotation_ <= 345.0f) {
    pointerDir = 1;
  }
  if (const Ref<Transform> pointer = widgets_.Find("ImgPointer"))
    pointer->SetLocalEulerAngles({0.0f, 0.0f, pointerRotation_});
  const float d = Wheel::GetAngle(pointerRotation_);
  SelectDbIndex = Wheel::LabelIndexAt(d, pointerRotation_);
  widgets_.SetText("TxtGetCoinX3", std::to_string(Wheel::MultiplierAt(d) * RewardCoin));
  const float blend = std::clamp(10.0f * dt, 0.0f, 1.0f);
  for (int i = 0; i < 7; ++i) {
    const Ref<Transform> label = widgets_.Find(kLabels[i]);
    if (!label) continue;
    const float goal = i == SelectDbIndex ? 1.6f : 1.0f;
    const float now = label->localScale().x;
    label->SetLocalScale(engine::Vector3::one() * (now + (goal - now) * blend));
  }
}

void SettlementPanel::StopGetReward() {
  if (RewardDoubling <= 1) RewardDoubling = Wheel::MultiplierAt(Wheel::GetAngle(pointerRotation_));
  if (WaitRewardTime == -1.0f) {
    StartSequence(WaitThenGetReward());
  } else if (WaitRewardTime <= 0.0f) {
    GetReward();
  }
}

engine::Sequence SettlementPanel::WaitThenGetReward() {
  WaitRewardTime = kAdWait;
  while (WaitRewardTime > 0.0f) {
    co_await engine::WaitRealSeconds(kAdWaitTick);
    WaitRewardTime -= engine::Time::unscaledDeltaTime();
  }
  GetReward();
}

void SettlementPanel::GetReward() {
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (!sdk) return;
  const Ref<SettlementPanel> self(*this);
  sdk->ShowReward(
      [self] {
        if (self) self->Continue(self->RewardDoubling);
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
