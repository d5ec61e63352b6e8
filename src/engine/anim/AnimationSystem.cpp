#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Prefetch.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

struct Players {
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Animation>> animations;
  bool hooked = false;

  Players() {
    // The frame loop drops its hooks on a reset too, so the next player hooks in again.
    StaticState::Register([this] {
      animators.clear();
      animations.clear();
      hooked = false;
    });
  }
};

Players& players() {
  static Players instance;
  return instance;
}

void Hook() {
  Players& p = players();
  if (p.hooked) return;
  p.hooked = true;
  FrameLoop::AddHook(FramePhase::Animation, [] { AnimationSystem::Step(Time::deltaTime()); });
}

// How many players ahead of the one stepped are asked for: each lies apart in memory, and
// asking early overlaps the waits for them instead of paying one after another.
constexpr std::size_t kAhead = 4;

// Players added while a pass runs wait for the next frame; destroyed ones drop out. Additions
// only append, so the pass walks the players there were when it started, by index, without
// copying the list.
template <class T>
void StepAll(std::vector<Ref<T>>& list, float deltaTime) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    // The list can be emptied by a reset mid-pass: what lies ahead is read within it as it is.
    const std::size_t end = std::min(count, list.size());
    if (i + kAhead < end) {
      if (const T* ahead = list[i + kAhead].get()) Prefetch(ahead, sizeof(T));
    }
    // The next animator was asked for steps ago, so its layers' address is at hand.
    if constexpr (std::is_same_v<T, Animator>) {
      if (i + 1 < end) {
        if (const Animator* next = list[i + 1].get()) next->PrefetchLayers();
      }
    }
    if (T* p = list[i].get(); p && p->isActiveAndEnabled()) p->Advance(deltaTime);
  }
}

}  // namespace

void AnimationSystem::Add(Animator& animator) {
  Hook();
  players().animators.emplace_back(animator);
}

void AnimationSystem::Add(Animation& animation) {
  Hook();
  players().animations.emplace_back(animation);
}

void AnimationSystem::Step(float deltaTime) {
  StepAll(players().animations, deltaTime);
  StepAll(players().animators, deltaTime);
}

}  // namespace engine
