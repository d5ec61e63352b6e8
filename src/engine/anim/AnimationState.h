#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// One named clip of a legacy player and where it is in it. `time` keeps growing while a looping
// clip plays, so normalizedTime() counts loops.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
      : name(std::move(name)), wrapMode(clip->wrapMode), clip_(std::move(clip)) {}

  std::string name;
  float time = 0.0f;   // seconds
  float speed = 1.0f;  // below 0 holds
  float weight = 1.0f;
  bool enabled = false;  // playing
  WrapMode wrapMode;

  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  float length() const { return clip_->length; }
  float normalizedTime() const { return time / clip_->length; }
  void SetNormalizedTime(float value) { time = value * clip_->length; }
  // Time within the clip after the wrap mode.
  float clipTime() const;

 private:
  std::shared_ptr<AnimationClip> clip_;
};

}  // namespace engine
