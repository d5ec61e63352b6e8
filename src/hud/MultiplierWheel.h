#pragma once
#include <functional>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/WidgetIndex.h"

namespace QM05 {

// The results screens' multiplier wheel: a pointer swings over the marks x2 to x5, fastest
// through the middle, and lights the label under it while the preview shows the coins it would
// give. The player stops it once; half a second later, and on every later press, the wheel asks
// for its rewarded ad. A panel adds it to its own object, so it turns while the panel shows.
class MultiplierWheel : public engine::Component {
 public:
  // 1 while the wheel turns; the multiplier it stopped at, 2 to 5, afterwards.
  int RewardDoubling = 1;
  int pointerDir = 1;
  // The lit label, 0 to 6 from "TxtX2L" through "TxtX5" to "TxtX2R".
  int SelectDbIndex = 0;
  // -1 until the wheel is first stopped, then what is left of the wait before its ad.
  float WaitRewardTime = -1.0f;

  static void Describe(engine::Fields&) {}

  // The pointer, the labels and the preview among the panel's widgets; `coins` is what the
  // preview multiplies, `requestAd` asks for the rewarded ad.
  void Setup(const WidgetIndex& widgets, std::function<int()> coins,
             std::function<void()> requestAd);
  // The wheel's button: stops the pointer on the first press, then waits, then asks for the ad;
  // a press during the wait does nothing.
  void Stop();

  // The pointer's rotation, 0 to 360 degrees; 0 is the middle of the wheel.
  float PointerRotation() const { return pointerRotation_; }
  void SetPointerRotation(float degrees) { pointerRotation_ = degrees; }

  // The pointer's distance from the middle, in degrees, for a rotation of 0 to 360.
  static float GetAngle(float f);
  // The multiplier under the pointer at a distance, and the label it lights (0 to 6) for a
  // rotation on the left (at most 180) or the right.
  static int MultiplierAt(float distance);
  static int LabelIndexAt(float distance, float rotation);

 protected:
  void Update() override;

 private:
  static constexpr int kLabelCount = 7;

  void Turn(float dt);
  void ShowPreview(int multiplier);
  engine::Sequence IEGetReward();

  engine::Ref<engine::Transform> pointer_;
  engine::Ref<engine::Transform> labels_[kLabelCount];
  engine::Ref<engine::Text> preview_;
  std::function<int()> coins_;
  std::function<void()> requestAd_;
  float pointerRotation_ = 0.0f;
};

}  // namespace QM05
