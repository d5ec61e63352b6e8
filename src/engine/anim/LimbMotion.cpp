#include "engine/anim/LimbMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Prefetch.h"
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

void LimbMotion::FindJoints(Layer& layer) {
  layer.joints = layer.clip->FindTargets(transform());
  layer.jointsVersion = transform().treeVersion();
}

bool LimbMotion::Play(Layer& layer, int index) {
  const Animator::PlayingState playing = animator_->GetPlayingState(index);
  if (!playing.state) return true;
  if (playing.state->name != layer.state) {
    std::shared_ptr<AnimationClip> next = ClipOf(playing.state->name);
    layer.state = playing.state->name;
    if (!next) return true;  // a state without a clip leaves the limbs as they are
    layer.clip = std::move(next);
    FindJoints(layer);
    // Fade from where the limbs are now, joint by joint.
    layer.fadeFrom.clear();
    for (const AnimationClip::Target& joint : layer.joints) {
      if (joint.object) {
        layer.fadeFrom.emplace_back(Ref<Transform>(joint.object), joint.object->localRotation());
      }
    }
    layer.fade = crossFade > 0.0f ? 0.0f : 1.0f;
  }
  if (!layer.clip) return true;
  if (layer.jointsVersion != transform().treeVersion()) FindJoints(layer);
  float cycle = playing.normalizedTime;
  if (layer.clip->wrapMode == WrapMode::Loop) {
    cycle -= std::floor(cycle);
  } else {
    cycle = std::clamp(cycle, 0.0f, 1.0f);
  }
  // A changed tree has its joints gathered again next frame; this one may be gone with it.
  if (!layer.clip->SampleInto(transform(), layer.joints, cycle * layer.clip->length)) return false;
  if (layer.fade >= 1.0f) return true;
  layer.fade = std::min(1.0f, layer.fade + Time::deltaTime() / crossFade);
  for (auto& [joint, from] : layer.fadeFrom) {
    if (joint) joint->SetLocalRotation(Quaternion::Slerp(from, joint->localRotation(), layer.fade));
  }
  return true;
}

void LimbMotion::LateUpdate() {
  // A dead figure's animator is off and its ragdoll takes over.
  if (!animator_ || !animator_->enabled()) return;
  // The joints lie apart in memory and the clips read each at once: asking for all of them
  // first overlaps the waits for them instead of paying one after another.
  for (const Layer& layer : layers_) {
    if (layer.jointsVersion != transform().treeVersion()) continue;
    for (const AnimationClip::Target& joint : layer.joints) {
      if (joint.object) Prefetch(joint.object, sizeof(Transform));
    }
  }
  for (int i = 0; i < 2 && i < animator_->layerCount(); ++i) {
    if (!Play(layers_[i], i)) return;
  }
}

}  // namespace engine
