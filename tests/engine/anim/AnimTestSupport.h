/*
 * Gives animator tests a soldier to drive and a listener that turns animation events into values
 * they can compare. A test sets parameters through animator(), steps the runtime, then reads the
 * state of layer 0 with Base() or layer 1 with Upper().
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

// Receives the fixture controller's events and records them.
class ShotListener : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}
  void OnShot(std::string_view text);
  void OnReloadStart();
  void PlayerSound(const std::string& clip);

  std::vector<std::string> shots;
  int reloadStarts = 0;
  std::vector<std::string> sounds;
  // Lets a test destroy the animator's object from inside the event call.
  bool destroyOnShot = false;
};

// A soldier object with an animator running content/Resources/Test/AnimSoldier.controller.json.
class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override;

  engine::Animator& animator() { return *animator_; }
  engine::AnimatorStateInfo Upper() { return animator_->GetCurrentAnimatorStateInfo(1); }
  engine::AnimatorStateInfo Base() { return animator_->GetCurrentAnimatorStateInfo(0); }

  engine::Ref<engine::SceneObject> soldier_;
  engine::Ref<engine::Animator> animator_;
};
