/*
 * Plays named clips on one object by keeping a state for each clip name. Awake registers the
 * component with AnimationSystem, Play picks the one state to run, and Advance moves the enabled
 * states on and writes their clips onto the transforms. The state list is built lazily: lookups go
 * through Built, which first adds states for clips newly set on the fields.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(engine::Animation)

namespace engine {

void Animation::Describe(Fields& f) {
  f("clip", &Animation::clip);
  f("clips", &Animation::clips);
  f("playAutomatically", &Animation::playAutomatically);
}

void Animation::Awake() { AnimationSystem::Add(*this); }

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

std::deque<AnimationState>& Animation::Built() const {
  // Clips set on the fields after the first use still get their states.
  const auto add = [this](const std::shared_ptr<AnimationClip>& c) {
    if (!c) return;
    // The name is the key: of two clips with the same name, the first one keeps the state and the
    // second is never played.
    for (const AnimationState& s : states_) {
      if (s.name == c->name) return;
    }
    // Adding at the end of a deque leaves existing elements where they are, so pointers handed out
    // by GetState stay valid.
    states_.emplace_back(c->name, c);
  };
  add(clip);
  for (const auto& c : clips) add(c);
  return states_;
}

AnimationState* Animation::Find(std::string_view name) const {
  for (AnimationState& s : Built()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::deque<AnimationState>& Animation::states() { return Built(); }

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
  if (!newClip) return;
  // A clip added under a known name replaces the state in place, so its time, speed and enabled
  // flag start afresh.
  if (AnimationState* existing = GetState(name)) {
    *existing = AnimationState(std::move(name), std::move(newClip));
    return;
  }
  Built().emplace_back(std::move(name), std::move(newClip));
}

int Animation::GetClipCount() const { return static_cast<int>(Built().size()); }

AnimationState* Animation::GetState(std::string_view name) { return Find(name); }

bool Animation::Play() { return clip && Play(clip->name); }

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  // The other states are disabled but keep their time, unlike in Stop, which also rewinds.
  for (AnimationState& s : states_) {
    if (&s != target) s.enabled = false;
  }
  target->time = 0.0f;
  target->enabled = true;
  return true;
}

void Animation::Stop() {
  for (AnimationState& s : states()) {
    s.enabled = false;
    s.time = 0.0f;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    s->enabled = false;
    s->time = 0.0f;
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = Find(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  const auto& all = Built();
  return std::any_of(all.begin(), all.end(), [](const AnimationState& s) { return s.enabled; });
}

void Animation::Sample() {
  // Time is left as it is. Where several enabled states drive the same property, the later one in
  // the list wins.
  for (const AnimationState& s : states()) {
    if (s.enabled) s.clip()->SampleAt(transform(), s.clipTime());
  }
}

void Animation::Advance(float deltaTime) {
  for (AnimationState& s : states()) {
    if (!s.enabled) continue;
    // A negative speed counts as 0 and holds the clip still: a 0.02 s step adds 0.03 at speed 1.5
    // and nothing at speed -1.
    s.time += deltaTime * std::max(0.0f, s.speed);
    s.clip()->SampleAt(transform(), s.clipTime());
    // A clip that plays once ends on its last frame, then stops and rewinds.
    if (s.wrapMode == WrapMode::Once && s.time >= s.length()) {
      s.enabled = false;
      s.time = 0.0f;
    }
  }
}

}  // namespace engine
