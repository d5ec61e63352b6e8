/*
 * Loads the test scene in the background while a counter climbs smoothly to 100. Start looks up
 * the widgets by name and runs LoadScene, which sets a target from the real progress and lets
 * CountUp catch up with it.
 */
#include "menu/VelmorLoadScene.h"

#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EndOfFrame.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::VelmorLoadScene)

namespace QM01 {

namespace {

// The loop stops at this progress, with activation still held back, and the rest is counted
// without asking the load.
constexpr float kHeldProgress = 0.9f;

template <class T>
engine::Ref<T> FindNamed(const char* name) {
  const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
  return object ? object->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

void VelmorLoadScene::Start() {
  currentProgress = 0;
  targetProgress = 0;
  slider = FindNamed<engine::Slider>("Slider");
  TxtSchedule = FindNamed<engine::Text>("TxtSchedule");
  StartSequence(LoadScene());
}

engine::Sequence VelmorLoadScene::LoadScene() {
  const std::shared_ptr<engine::SceneLoadOperation> load =
      engine::SceneManager::LoadSceneAsync("TestGameScene");
  load->allowSceneActivation = false;
  while (load->progress() < kHeldProgress) {
    // A progress of 0.5 gives a target of 50, and the fraction is cut off.
    targetProgress = static_cast<int>(load->progress() * 100.0f);
    // A load that has not moved is read again next frame, not at once.
    if (currentProgress >= targetProgress) co_await engine::NextFrame();
    co_await CountUp();
  }
  // The count reaches 100 before the scene is released, so the full bar is seen.
  targetProgress = 100;
  co_await CountUp();
  load->allowSceneActivation = true;
}

engine::Sequence VelmorLoadScene::CountUp() {
  while (currentProgress < targetProgress) {
    ++currentProgress;
    if (slider) slider->SetValue(static_cast<float>(currentProgress) / 100.0f);
    if (TxtSchedule) TxtSchedule->SetText(std::to_string(currentProgress) + "/100");
    // One step per frame, so a jump from 20 to 50 takes 30 frames.
    co_await engine::EndOfFrame();
  }
}

}  // namespace QM01
