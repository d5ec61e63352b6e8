#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/scene/Component.h"

namespace engine {

// Runs an AnimatorController on its object: parameters, one current state per layer, instant
// transitions and animation events. Advanced once a frame after the tweens (FramePhase::Animation)
// while enabled and active. Unknown parameter names and wrong parameter types are ignored, because
// the game sets the same parameters on bodies whose controllers use only some of them.
class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;  // swapping it starts the new one afresh
  float speed = 1.0f;                              // multiplies every state's speed; below 0 holds
  bool applyRootMotion = false;                    // kept for the game; states move nothing
  // Humanoid bones: "<HumanBodyBones name>=<path below this object>", e.g.
  // "Head=Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 Head". Resolved on Rebind.
  std::vector<std::string> boneMap;

  static void Describe(Fields& f);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // Follows `value` critically damped (Mathf::SmoothDamp) with smooth time `dampTime`, one step
  // of `deltaTime` per call; a damp time of 0 or less sets the value at once.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  // Stays set until a transition that tests it is taken, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // The same by a parameter the caller keeps, for values set every frame.
  void SetBool(AnimatorParameter& parameter, bool value);
  void SetFloat(AnimatorParameter& parameter, float value);
  void SetFloat(AnimatorParameter& parameter, float value, float dampTime, float deltaTime);
  bool HasParameter(std::string_view name) const;

  // Enters the state at once; layer -1 takes the first layer that has it. An unknown state logs
  // a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // The same layer's state and normalised time without copying its names, for readers that look
  // every frame; the state is null when the layer does not exist.
  struct PlayingState {
    const AnimatorController::State* state = nullptr;
    float normalizedTime = 0.0f;
  };
  PlayingState GetPlayingState(int layerIndex) const;

  int layerCount() const;
  int GetLayerIndex(std::string_view layerName) const;  // -1 if none
  float GetLayerWeight(int layerIndex) const;
  void SetLayerWeight(int layerIndex, float weight);

  // Resolves the bone map again and puts every layer back in its default state (parameters
  // keep their values). Runs on every enable, so deactivating and reactivating rebinds too.
  void Rebind();
  // Has a controller and is bound to it.
  bool isInitialized() const;
  // Names the values the parameters hold now: it changes whenever the animator binds a controller
  // afresh (every value back to its default), and no two bindings of any animator share it, so a
  // reader that keeps what it last set can tell when that was lost.
  std::uint64_t binding() const;
  // Empty when the bone is not mapped or its path does not resolve.
  Ref<Transform> GetBoneTransform(HumanBodyBones bone) const;

  // One step of `deltaTime` scaled seconds (times `speed`); called by the frame loop.
  void Advance(float deltaTime);
  // Asks for the layer states Advance reads first, for a pass that steps many animators.
  void PrefetchLayers() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Value {
    float number = 0.0f;  // floats
    int integer = 0;
    bool flag = false;  // bools and triggers
    float velocity = 0.0f;
  };
  struct LayerState {
    int state = 0;
    double normalizedTime = 0.0;
    float weight = 1.0f;
    bool fresh = true;  // entered since the last step
  };
  struct FiredEvent {
    const AnimatorController::Event* event;
  };

  void EnsureBound() const;
  void ResetLayers() const;
  void ResolveBones() const;
  const Value* Find(std::string_view name, AnimatorControllerParameterType type) const;
  const Value* Find(AnimatorParameter& parameter, AnimatorControllerParameterType type) const;
  const Value* Typed(std::optional<std::size_t> index, AnimatorControllerParameterType type) const;
  // Runs `change` on the value of `type` that `key` names, if there is one, and lets the layers
  // whose conditions read it try their transitions again.
  template <class Key, class F>
  void Change(Key&& key, AnimatorControllerParameterType type, F change);
  // A damp time of 0 or less sets the value at once.
  template <class Key>
  void ChangeFloat(Key&& key, float value, float dampTime, float deltaTime);
  void Changed(std::size_t parameter, const Value& before);
  static std::uint32_t LayerBit(int layer) { return layer < 32 ? 1u << layer : 0u; }
  void AdvanceLayer(int layer, float deltaTime, std::vector<FiredEvent>& fired);
  static void CollectEvents(const AnimatorController::State& state, const LayerState& now,
                            double to, std::vector<FiredEvent>& fired);
  void TryTransitions(int layer);
  bool Holds(const AnimatorController::Condition& condition) const;
  void Dispatch(const std::vector<FiredEvent>& fired);

  mutable std::shared_ptr<AnimatorController> bound_;
  mutable std::uint64_t binding_ = 0;
  mutable std::vector<Value> values_;
  mutable std::vector<LayerState> layers_;
  // Per parameter, the layers (of the first 32) whose transition conditions read it.
  mutable std::vector<std::uint32_t> readers_;
  // Layers whose last try took nothing, waited on no exit time and have since kept their state
  // and every value they read: a new try would take nothing either.
  mutable std::uint32_t settled_ = 0;
  mutable std::vector<Ref<Transform>> bones_;
  mutable bool bonesResolved_ = false;
  std::set<std::string, std::less<>> warnedEvents_;
};

}  // namespace engine
