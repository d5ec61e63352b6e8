/*
 * Registers ShotListener and its three event methods with the engine, stores what each event
 * delivers in the listener's public fields, and loads the soldier's controller before a test body
 * runs.
 */
#include "AnimTestSupport.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"

ENGINE_COMPONENT(ShotListener)
ENGINE_ANIMATION_EVENT(ShotListener, OnShot)
ENGINE_ANIMATION_EVENT(ShotListener, OnReloadStart)
ENGINE_ANIMATION_EVENT(ShotListener, PlayerSound)

void ShotListener::OnShot(std::string_view text) {
  shots.emplace_back(text);
  // The text is stored first because this destroys the object that owns the listener; no member
  // may be touched after it.
  if (destroyOnShot) engine::DestroyImmediate(engine::Ref<engine::SceneObject>(&gameObject()));
}

void ShotListener::OnReloadStart() { ++reloadStarts; }

void ShotListener::PlayerSound(const std::string& clip) { sounds.push_back(clip); }

void AnimatorTest::SetUp() {
  EngineTest::SetUp();
  soldier_ = engine::SceneObject::Create("Soldier");
  animator_ = soldier_->AddComponent<engine::Animator>();
  animator_->controller = engine::AnimatorController::Load("Test/AnimSoldier");
  ASSERT_TRUE(animator_->controller);
}
