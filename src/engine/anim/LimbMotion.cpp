#include "engine/anim/LimbMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::LimbMotion)

namespace engine {

void LimbMotion::Start() {
  animator_ = GetComponent<Animator>();
  for (const std::string& entry : clips) {
    const std::size_t split = entry.find('=');
    if (split == std::string::npos) continue;
    byState_.emplace_back(entry.substr(0, split), AnimationClip::Load(entry.substr(split + 1)));
  }
}

std::shared_ptr<AnimationClip> LimbMotion::ClipOf(const std::string& state) const {
  for (const auto& [name, clip] : byState_) {
    if (name == state) return clip;
  }
  return nullptr;
}

void LimbMotion::Play(Layer& layer, int index) {
  const AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(index);
  if (info.name != layer.state) {
    std::shared_ptr<AnimationClip> next = ClipOf(info.name);
    layer.state = info.name;
    if (!next) return;  // a state without a clip leaves the limbs as they are
    // Fade from where the limbs are now, joint by joint.
    layer.fadeFrom.clear();
    for (const AnimationClip::Binding& binding : next->curves) {
      Ref<Transform> joint = transform().Find(binding.path);
      if (joint) layer.fadeFrom.emplace_back(joint, joint->localRotation());
    }
    layer.clip = std::move(next);
    layer.fade = crossFade > 0.0f ? 0.0f : 1.0f;
    layer.joints.clear();
    layer.written.clear();
  }
  if (!layer.clip) return;
  if (layer.joints.empty() || layer.jointsVersion != transform().treeVersion()) {
    layer.joints = layer.clip->FindTargets(transform());
    layer.written.clear();
    layer.jointsVersion = transform().treeVersion();
  }
  float cycle = info.normalizedTime;
  if (layer.clip->wrapMode == WrapMode::Loop) {
    cycle -= std::floor(cycle);
  } else {
    cycle = std::clamp(cycle, 0.0f, 1.0f);
  }
  layer.clip->SampleInto(layer.joints, cycle * layer.clip->length, layer.written);
  if (layer.fade >= 1.0f) return;
  layer.fade = std::min(1.0f, layer.fade + Time::deltaTime() / crossFade);
  for (auto& [joint, from] : layer.fadeFrom) {
    if (joint) joint->SetLocalRotation(Quaternion::Slerp(from, joint->localRotation(), layer.fade));
  }
}

void LimbMotion::LateUpdate() {
  // A dead figure's animator is off and its ragdoll takes over.
  if (!animator_ || !animator_->enabled()) return;
  for (int i = 0; i < 2 && i < animator_->layerCount(); ++i) Play(layers_[i], i);
}

}  // namespace engine
