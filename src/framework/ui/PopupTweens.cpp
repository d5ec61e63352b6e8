/*
 * Builds the scale tweens that open and close a pop-up window. Both carry the caller's id and run
 * on the clock it picks. Close also takes a callback for its end.
 */
#include "framework/ui/PopupTweens.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Tweens.h"

using engine::Ease;
using engine::TweenPtr;
using engine::TweenTime;

namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kCloseSeconds = 0.3f;
// Close ends at half size, so shrinking alone does not make the window vanish.
constexpr float kClosedScale = 0.5f;

TweenTime Clock(bool realTime) { return realTime ? TweenTime::Real : TweenTime::Scaled; }

}  // namespace

TweenPtr PopupTweens::Show(engine::Transform& window, const engine::TweenId& id, bool realTime) {
  // Opening starts from zero whatever scale an earlier close left, for example 0.5.
  window.SetLocalScale(engine::Vector3::zero());
  TweenPtr tween = engine::Tweens::Scale(window, 1.0f, kShowSeconds);
  tween->SetEase(Ease::OutBack).SetId(id).SetUpdate(Clock(realTime));
  return tween;
}

TweenPtr PopupTweens::Close(engine::Transform& window, const engine::TweenId& id,
                            std::function<void()> done, bool realTime) {
  TweenPtr tween = engine::Tweens::Scale(window, kClosedScale, kCloseSeconds);
  tween->SetEase(Ease::InBack).SetId(id).SetUpdate(Clock(realTime)).OnComplete(std::move(done));
  return tween;
}
