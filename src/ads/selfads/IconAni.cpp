/*
 * Scales its object every frame between maxSize and minSize times the scale found at Start,
 * following a curve that repeats every loopTime seconds.
 */
#include "ads/selfads/IconAni.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(HxSDK::SelfAds::IconAni)

namespace HxSDK::SelfAds {

void IconAni::Start() {
  curve_ = engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
  startSize_ = transform().localScale();
}

void IconAni::Update() {
  // With the defaults, a curve value of 1 gives 1 - 0.08 = 0.92.
  const float factor = maxSize - (maxSize - minSize) * curve_.Evaluate(curTime);
  transform().SetLocalScale(startSize_ * factor);
  curTime += engine::Time::unscaledDeltaTime();
  if (curTime >= loopTime) curTime -= loopTime;
}

}  // namespace HxSDK::SelfAds
