#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Animator;
class Transform;

// Moves a figure's limbs with the states of its animator: each state of the first two layers
// may name a clip ("Move=Npc/Clips/Move"), played at the state's normalised time, and a change
// of state fades from the old pose to the new clip. Clips bind only joints that carry no
// colliders, so what the figure hits and is hit by stays the animator's alone.
class LimbMotion : public Component {
 public:
  std::vector<std::string> clips;
  float crossFade = 0.2f;  // seconds

  static void Describe(Fields& f) {
    f("clips", &LimbMotion::clips);
    f("crossFade", &LimbMotion::crossFade);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Layer {
    std::string state;
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::pair<Ref<Transform>, Quaternion>> fadeFrom;
    float fade = 1.0f;  // 0 at a state change, 1 once the new clip holds alone
    // The clip's joints, found again when the figure's tree gains or loses a child or component
    // (which it does before any of them is freed), so plain pointers need no check of their own.
    std::vector<AnimationClip::Target> joints;
    std::uint64_t jointsVersion = 0;
  };

  std::shared_ptr<AnimationClip> ClipOf(const std::string& state) const;
  void FindJoints(Layer& layer);
  // False when the clip's callbacks changed the figure's tree, which may have freed this
  // component: the frame's pose then stops there.
  bool Play(Layer& layer, int index);

  Ref<Animator> animator_;
  std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> byState_;
  Layer layers_[2];
};

}  // namespace engine
