#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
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

// Players added while a pass runs wait for the next frame; destroyed ones drop out.
template <class T>
void StepAll(std::vector<Ref<T>>& list, float deltaTime) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  const std::vector<Ref<T>> snapshot = list;
  for (const Ref<T>& player : snapshot) {
    if (T* p = player.get(); p && p->isActiveAndEnabled()) p->Advance(deltaTime);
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
