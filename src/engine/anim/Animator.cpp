/*
 * Runs the layers of an AnimatorController as state machines: a step moves each layer's time,
 * samples its clip onto the object, takes at most one transition per layer and then sends the
 * events it passed. EnsureBound rebuilds the parameter values and layer states when the controller
 * pointer has changed, so code that uses them binds first. Setters and steps meet in values_ and
 * settled_: a layer whose transitions cannot fire is left untested until a parameter they read
 * changes or its state is set anew.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Prefetch.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::Animator)

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Enough for any real frame; a state far shorter than a frame only fires its latest loops.
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

void Animator::Describe(Fields& f) {
  f("controller", &Animator::controller);
  f("speed", &Animator::speed);
  f("applyRootMotion", &Animator::applyRootMotion);
  f("boneMap", &Animator::boneMap);
}

void Animator::Awake() { AnimationSystem::Add(*this); }

void Animator::OnEnable() { Rebind(); }

// Const because getters bind too, so the first read after a controller swap already sees the new
// defaults. Values set under the old controller are dropped.
void Animator::EnsureBound() const {
  if (bound_ == controller) return;
  bound_ = controller;
  // One counter serves every animator, so a binding number is not shared between two of them.
  static std::uint64_t bindings = 0;
  binding_ = ++bindings;
  values_.clear();
  readers_.clear();
  if (bound_) {
    for (const auto& p : bound_->parameters) {
      values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool, 0.0f});
    }
    readers_.resize(values_.size());
    for (std::size_t layer = 0; layer < bound_->layers.size(); ++layer) {
      for (const auto& t : bound_->layers[layer].transitions) {
        // Records, per parameter, which layers test it, so that Changed can wake those layers
        // alone.
        for (const auto& c : t.conditions)
          readers_[c.parameter] |= LayerBit(static_cast<int>(layer));
      }
    }
  }
  ResetLayers();
}

std::uint64_t Animator::binding() const {
  EnsureBound();
  return binding_;
}

// Clearing settled_ goes with replacing the states, because what was settled held for the old
// ones. The final `true` marks a state as fresh, which lets an event at its very start fire.
void Animator::ResetLayers() const {
  layers_.clear();
  settled_ = 0;
  if (!bound_) return;
  for (const auto& layer : bound_->layers)
    layers_.push_back({layer.defaultState, 0.0, layer.weight, true});
}

void Animator::ResolveBones() const {
  bonesResolved_ = true;
  bones_.assign(static_cast<std::size_t>(HumanBodyBones::LastBone), {});
  for (const std::string& entry : boneMap) {
    const std::size_t equals = entry.find('=');
    const auto bone = EnumNames<HumanBodyBones>::Parse(entry.substr(0, equals));
    // Without an '=' the substr above takes the whole entry, which could still name a bone, so the
    // missing sign is tested on its own.
    if (equals == std::string::npos || !bone) {
      Log::Warning("Animator on \"" + gameObject().name + "\": bad bone map entry \"" + entry +
                   "\"");
      continue;
    }
    bones_[static_cast<std::size_t>(*bone)] = transform().Find(entry.substr(equals + 1));
  }
}

// Puts every layer back to its default state and weight and looks the bones up again. Parameter
// values survive unless the controller changed, as EnsureBound alone clears them.
void Animator::Rebind() {
  EnsureBound();
  ResetLayers();
  ResolveBones();
}

bool Animator::isInitialized() const {
  EnsureBound();
  return bound_ != nullptr;
}

Ref<Transform> Animator::GetBoneTransform(HumanBodyBones bone) const {
  // Bones may be asked for before the first Rebind, so they are resolved on demand.
  if (!bonesResolved_) ResolveBones();
  const auto index = static_cast<std::size_t>(bone);
  return index < bones_.size() ? bones_[index] : Ref<Transform>();
}

const Animator::Value* Animator::Find(std::string_view name, Type type) const {
  EnsureBound();
  if (!bound_) return nullptr;
  const auto index = bound_->FindParameter(name);
  return Typed(index ? std::optional<std::size_t>(*index) : std::nullopt, type);
}

const Animator::Value* Animator::Find(AnimatorParameter& parameter, Type type) const {
  EnsureBound();
  if (!bound_) return nullptr;
  return Typed(parameter.IndexIn(bound_), type);
}

// A wrong type is treated like an unknown name: getters then return false or 0 and setters do
// nothing.
const Animator::Value* Animator::Typed(std::optional<std::size_t> index, Type type) const {
  if (!index || bound_->parameters[*index].type != type) return nullptr;
  return &values_[*index];
}

// Every parameter setter passes through here. The index is worked out from the pointer Find
// returned, and the copy taken before the change lets Changed tell whether any layer has to look
// again.
template <class Key, class F>
void Animator::Change(Key&& key, Type type, F change) {
  const Value* found = Find(key, type);
  if (!found) return;
  const auto parameter = static_cast<std::size_t>(found - values_.data());
  const Value before = values_[parameter];
  change(values_[parameter]);
  Changed(parameter, before);
}

template <class Key>
void Animator::ChangeFloat(Key&& key, float value, float dampTime, float deltaTime) {
  Change(key, Type::Float, [&](Value& v) {
    // Without damping the value jumps, and the velocity is cleared so that later damping starts
    // from rest.
    if (dampTime <= 0.0f) {
      v.number = value;
      v.velocity = 0.0f;
      return;
    }
    v.number = Mathf::SmoothDamp(v.number, value, v.velocity, dampTime, Mathf::Infinity, deltaTime);
  });
}

void Animator::Changed(std::size_t parameter, const Value& before) {
  const Value& now = values_[parameter];
  // Conditions read the flag, the integer or the number, never the damping velocity.
  if (before.flag == now.flag && before.integer == now.integer &&
      std::memcmp(&before.number, &now.number, sizeof now.number) == 0) {
    return;
  }
  // Reached for a real change only, so setting the same value every frame leaves the layers
  // settled.
  settled_ &= ~readers_[parameter];
}

void Animator::SetBool(std::string_view name, bool value) {
  Change(name, Type::Bool, [value](Value& v) { v.flag = value; });
}

bool Animator::GetBool(std::string_view name) const {
  const Value* v = Find(name, Type::Bool);
  return v && v->flag;
}

void Animator::SetInteger(std::string_view name, int value) {
  Change(name, Type::Int, [value](Value& v) { v.integer = value; });
}

int Animator::GetInteger(std::string_view name) const {
  const Value* v = Find(name, Type::Int);
  return v ? v->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  ChangeFloat(name, value, 0.0f, 0.0f);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  ChangeFloat(name, value, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = Find(name, Type::Float);
  return v ? v->number : 0.0f;
}

// The flag stays up until a transition that tests it is taken or ResetTrigger lowers it.
void Animator::SetTrigger(std::string_view name) {
  Change(name, Type::Trigger, [](Value& v) { v.flag = true; });
}

void Animator::ResetTrigger(std::string_view name) {
  Change(name, Type::Trigger, [](Value& v) { v.flag = false; });
}

void Animator::SetBool(AnimatorParameter& parameter, bool value) {
  Change(parameter, Type::Bool, [value](Value& v) { v.flag = value; });
}

void Animator::SetFloat(AnimatorParameter& parameter, float value) {
  ChangeFloat(parameter, value, 0.0f, 0.0f);
}

void Animator::SetFloat(AnimatorParameter& parameter, float value, float dampTime,
                        float deltaTime) {
  ChangeFloat(parameter, value, dampTime, deltaTime);
}

bool Animator::HasParameter(std::string_view name) const {
  EnsureBound();
  return bound_ && bound_->FindParameter(name).has_value();
}

// A negative layer searches them all and plays in the first one that has the state. Playing the
// current state restarts it.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  EnsureBound();
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    if (const auto state = bound_->layers[i].FindState(stateName)) {
      layers_[i] = {*state, normalizedTime, layers_[i].weight, true};
      // Which transitions apply depends on the state, so they must be tested again.
      settled_ &= ~LayerBit(i);
      return;
    }
  }
  Log::Warning("Animator on \"" + gameObject().name + "\": no state \"" + std::string(stateName) +
               "\"");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  EnsureBound();
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  const auto& layer = bound_->layers[layerIndex];
  const LayerState& now = layers_[layerIndex];
  const auto& state = layer.states[now.state];
  return {state.name,   layer.name,  static_cast<float>(now.normalizedTime),
          state.length, state.speed, state.loop};
}

Animator::PlayingState Animator::GetPlayingState(int layerIndex) const {
  EnsureBound();
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  const LayerState& now = layers_[layerIndex];
  // The state is given by its address inside the bound controller, so it is usable only while that
  // controller lives.
  return {&bound_->layers[layerIndex].states[now.state], static_cast<float>(now.normalizedTime)};
}

int Animator::layerCount() const {
  EnsureBound();
  return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  // layerCount() binds first and is 0 without a controller, so bound_ is not read when null.
  for (int i = 0; i < layerCount(); ++i) {
    if (bound_->layers[i].name == layerName) return i;
  }
  return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
  return layers_[layerIndex].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
  if (layerIndex < 0 || layerIndex >= layerCount()) return;
  // Transitions do not read the weight, so settled_ can stay as it is.
  layers_[layerIndex].weight = weight;
}

void Animator::Advance(float deltaTime) {
  EnsureBound();
  if (!bound_) return;
  const std::shared_ptr<AnimatorController> keep = bound_;  // events point into it
  std::vector<FiredEvent> fired;
  // A negative product holds the layers still instead of playing backwards.
  const float step = std::max(0.0f, deltaTime * speed);
  for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, step, fired);
  // Sent after the last layer has moved, since a receiver may call Play, swap the controller or
  // destroy this object.
  Dispatch(fired);
}

// Takes layers_ as it stands without binding, since this is only a hint to the memory system.
void Animator::PrefetchLayers() const {
  if (!layers_.empty()) Prefetch(layers_.data(), layers_.size() * sizeof(LayerState));
}

void Animator::AdvanceLayer(int layer, float deltaTime, std::vector<FiredEvent>& fired) {
  LayerState& now = layers_[layer];
  const auto& state = bound_->layers[layer].states[now.state];
  const double from = now.normalizedTime;
  // Normalized time counts loops: a 2-second state at speed 1 goes from 0.9 to 1.15 in a
  // 0.5-second step.
  const double to = from + deltaTime * std::max(0.0f, state.speed) / state.length;
  // Must come before the two assignments below, because it reads the old time and the fresh flag
  // from `now`.
  if (!state.events.empty()) CollectEvents(state, now, to, fired);
  now.fresh = false;
  now.normalizedTime = to;
  // The weight only switches sampling on or off and does not blend; where two layers drive the
  // same value, the later one wins. Time, events and transitions go on at weight 0.
  if (state.clip && now.weight > 0.0f) {
    // At 2.25 a looping state samples a quarter of the way in, while one that does not loop holds
    // its end.
    const double played = state.loop ? to - std::floor(to) : std::min(to, 1.0);
    state.clip->SampleAt(transform(), static_cast<float>(played) * state.clip->length);
  }
  // Comes after sampling, so a state entered here first shows its pose in the next step.
  TryTransitions(layer);
}

void Animator::CollectEvents(const AnimatorController::State& state, const LayerState& now,
                             double to, std::vector<FiredEvent>& fired) {
  // Each event fires in the step whose time reaches it, (from, to] in every loop the step
  // touches; the first step of a state also takes one lying exactly where it started.
  const double from = now.normalizedTime;
  const double lastLoop = state.loop ? std::floor(to) : 0.0;
  // From 0.9 to 2.1 in a looping state this visits loops 0, 1 and 2, and an event at 0.5 fires
  // once, at 1.5. A state that does not loop has only loop 0, so once its time reaches 1 no more
  // events fire.
  for (double loop = std::max(std::floor(from), lastLoop - kMaxLoopsPerStep); loop <= lastLoop;
       ++loop) {
    for (const auto& event : state.events) {
      const double at = loop + event.time;
      if ((at > from || (now.fresh && at == from)) && at <= to) fired.push_back({&event});
    }
  }
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
  const Value& v = values_[condition.parameter];
  // Flags are tested most; only a comparison needs the parameter's type.
  const auto number = [&] {
    // Integers are compared as floats, which hold whole numbers exactly up to 16777216.
    return bound_->parameters[condition.parameter].type == Type::Float
               ? v.number
               : static_cast<float>(v.integer);
  };
  switch (condition.mode) {
    case Mode::If:
      return v.flag;
    case Mode::IfNot:
      return !v.flag;
    case Mode::Greater:
      return number() > condition.threshold;
    case Mode::Less:
      return number() < condition.threshold;
    case Mode::Equals:
      return number() == condition.threshold;
    case Mode::NotEqual:
      return number() != condition.threshold;
  }
  return false;
}

// Transitions are tried in list order and the first that holds wins, so their order is their
// priority.
void Animator::TryTransitions(int layer) {
  const std::uint32_t bit = LayerBit(layer);
  if (settled_ & bit) return;
  LayerState& now = layers_[layer];
  bool waitsOnTime = false;
  for (const auto& t : bound_->layers[layer].transitions) {
    // With a `from` the layer must be in that state; without one the transition applies in any
    // state, but enters the current state again only if it is allowed to.
    if (t.from ? *t.from != now.state : (t.to == now.state && !t.canTransitionToSelf)) continue;
    if (t.exitTime) {
      // Passing time alone can open this transition, with no parameter change to wake the layer,
      // so the layer must not settle.
      waitsOnTime = true;
      if (now.normalizedTime < *t.exitTime) continue;
    }
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const auto& c) { return Holds(c); })) {
      continue;
    }
    // Only the transition taken uses up its triggers. Layers advance in index order, so a later
    // layer testing the same trigger in this step finds it lowered.
    for (const auto& c : t.conditions) {
      if (bound_->parameters[c.parameter].type != Type::Trigger) continue;
      const Value before = values_[c.parameter];
      values_[c.parameter].flag = false;
      // Other layers may test this flag too, so lowering it has to wake them.
      Changed(c.parameter, before);
    }
    // The layer is left unsettled, so the new state's own transitions are tested in the next step.
    now = {t.to, t.offset, now.weight, true};
    return;
  }
  // Nothing can fire now until a parameter changes or the state is replaced, and both clear this
  // bit.
  if (!waitsOnTime) settled_ |= bit;
}

void Animator::Dispatch(const std::vector<FiredEvent>& fired) {
  if (fired.empty()) return;  // most steps fire nothing: no handle to take then
  const Ref<Animator> self(*this);
  for (const FiredEvent& f : fired) {
    if (!self) return;  // a receiver destroyed the object
    const auto& event = *f.event;
    // The name is inserted only when nothing received the event, so each missing receiver is
    // warned of once per animator.
    if (AnimationEvents::Send(gameObject(), event.function, event.text) == 0 &&
        warnedEvents_.insert(event.function).second) {
      Log::Warning("Animator on \"" + gameObject().name + "\": animation event \"" +
                   event.function + "\" has no receiver");
    }
  }
}

}  // namespace engine
