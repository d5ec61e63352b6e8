/*
 * Swings a pointer to and fro, turns its angle into a multiplier and a lit label, and asks for an
 * ad once stopped. Setup supplies the widgets and callbacks, then Update turns the pointer while
 * RewardDoubling is at most 1. Stop freezes it by storing a multiplier of 2 or more there, and
 * WaitRewardTime then decides whether a press starts the wait, is ignored or asks again.
 */
#include "hud/MultiplierWheel.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM05::MultiplierWheel)

namespace QM05 {

namespace {

constexpr float kWheelSpeed = 40.0f;
constexpr float kSwingEnd = 15.0f;
constexpr float kLitScale = 1.6f;
constexpr float kAdWait = 0.5f;
constexpr float kAdWaitTick = 0.02f;
constexpr std::string_view kLabels[] = {"TxtX2L", "TxtX3L", "TxtX4L", "TxtX5",
                                        "TxtX4R", "TxtX3R", "TxtX2R"};

}  // namespace

void MultiplierWheel::Setup(const WidgetIndex& widgets, std::function<int()> coins,
                            std::function<void()> requestAd) {
  pointer_ = widgets.Find("ImgPointer");
  for (int i = 0; i < kLabelCount; ++i) labels_[i] = widgets.Find(kLabels[i]);
  preview_ = widgets.Get<engine::Text>("TxtGetCoinX3");
  coins_ = std::move(coins);
  requestAd_ = std::move(requestAd);
}

// Folds both halves onto one scale: 350 degrees and 10 degrees are both 10 from the middle.
float MultiplierWheel::GetAngle(float f) { return f <= 180.0f ? f : 360.0f - f; }

int MultiplierWheel::MultiplierAt(float distance) {
  if (distance <= 1.1f) return 5;
  if (distance <= 4.8f) return 4;
  if (distance <= 10.65f) return 3;
  return 2;
}

// At rotation 357 the distance is 3, the multiplier 4 and the offset 1, giving label 4, "TxtX4R";
// rotation 3 gives label 2, "TxtX4L".
int MultiplierWheel::LabelIndexAt(float distance, float rotation) {
  const int fromMiddle = 5 - MultiplierAt(distance);
  return rotation <= 180.0f ? 3 - fromMiddle : 3 + fromMiddle;
}

void MultiplierWheel::Update() {
  if (RewardDoubling <= 1) Turn(engine::Time::unscaledDeltaTime());
}

void MultiplierWheel::Turn(float dt) {
  const float before = GetAngle(pointerRotation_);
  // Fastest through the middle, slowest at the ends of the swing.
  const float factor = before < 8.0f ? 1.2f : 1.2f - std::min(before - 8.0f, 7.0f) / 7.0f;
  // Adding 360 before the remainder keeps the angle from going negative: a step of -1 from 0 gives
  // 359. The factor never drops below 0.2, so the pointer cannot stall at an end.
  pointerRotation_ = std::fmod(
      pointerRotation_ + kWheelSpeed * static_cast<float>(pointerDir) * factor * dt + 360.0f,
      360.0f);
  // The 180 bound tells the halves apart: a pointer coming back up through 350 is past 15 too, but
  // must not turn round there.
  if (pointerDir > 0 && pointerRotation_ >= kSwingEnd && pointerRotation_ <= 180.0f) {
    pointerDir = -1;
  } else if (pointerDir < 0 && pointerRotation_ >= 180.0f &&
             pointerRotation_ <= 360.0f - kSwingEnd) {
    pointerDir = 1;
  }
  if (pointer_) pointer_->SetLocalEulerAngles({0.0f, 0.0f, pointerRotation_});
  const float d = GetAngle(pointerRotation_);
  SelectDbIndex = LabelIndexAt(d, pointerRotation_);
  ShowPreview(MultiplierAt(d));
  // Capped at 1 so that a long frame lands on the goal scale instead of overshooting it.
  const float blend = std::clamp(10.0f * dt, 0.0f, 1.0f);
  for (int i = 0; i < kLabelCount; ++i) {
    if (!labels_[i]) continue;
    const float goal = i == SelectDbIndex ? kLitScale : 1.0f;
    const float now = labels_[i]->localScale().x;
    labels_[i]->SetLocalScale(engine::Vector3::one() * (now + (goal - now) * blend));
  }
}

void MultiplierWheel::ShowPreview(int multiplier) {
  if (preview_) preview_->SetText(std::to_string(multiplier * (coins_ ? coins_() : 0)));
}

void MultiplierWheel::Stop() {
  if (RewardDoubling <= 1) {
    RewardDoubling = MultiplierAt(GetAngle(pointerRotation_));
    ShowPreview(RewardDoubling);
  }
  // This test must come first: -1 would also pass the one for a finished wait, and the first press
  // would skip the delay.
  if (WaitRewardTime == -1.0f) {
    StartSequence(IEGetReward());
  } else if (WaitRewardTime <= 0.0f && requestAd_) {
    requestAd_();
  }
}

engine::Sequence MultiplierWheel::IEGetReward() {
  WaitRewardTime = kAdWait;
  while (WaitRewardTime > 0.0f) {
    co_await engine::WaitRealSeconds(kAdWaitTick);
    WaitRewardTime -= engine::Time::unscaledDeltaTime();
  }
  if (requestAd_) requestAd_();
}

}  // namespace QM05
