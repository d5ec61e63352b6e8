#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK::SelfAds {

// Makes a self-promotion icon breathe: down to minSize of its size at mid-loop and back, on
// unscaled time so it keeps going while the game is paused.
class IconAni : public engine::Component {
 public:
  float maxSize = 1.0f;
  float minSize = 0.92f;
  float loopTime = 1.0f;
  float curTime = 0.0f;

  static void Describe(engine::Fields& f) {
    f("maxSize", &IconAni::maxSize);
    f("minSize", &IconAni::minSize);
    f("loopTime", &IconAni::loopTime);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::AnimationCurve curve_;
  engine::Vector3 startSize_;
};

}  // namespace HxSDK::SelfAds
