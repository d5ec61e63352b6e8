#pragma once
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

// A 1280x720 screen with one screen canvas at scale 1 and an event system.
class UiFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvasObject = engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvas = canvasObject->AddComponent<engine::Canvas>().get();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  // A rectangle under `parent` (the canvas when null) centred on its anchor point.
  engine::RectTransform& Widget(const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::RectTransform* parent = nullptr) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    object->transform().SetParent(
        engine::Ref<engine::Transform>(parent ? parent->transform() : canvasObject->transform()),
        false);
    engine::RectTransform& rect = *object->AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }

  static engine::Touch Finger(engine::TouchPhase phase, engine::Vector2 at, int id = 0) {
    return {id, phase, at, {}};
  }

  // One frame per touch state of finger 0.
  void Gesture(const std::vector<engine::Touch>& frames) {
    for (const engine::Touch& touch : frames) {
      engine::Input::Feed({{touch}, {}, {}, {}, {}});
      Step();
    }
  }

  void Tap(engine::Vector2 at) {
    Gesture({Finger(engine::TouchPhase::Began, at), Finger(engine::TouchPhase::Ended, at)});
  }

  engine::Ref<engine::SceneObject> canvasObject;
  engine::Canvas* canvas = nullptr;
  // Screen point of a canvas point: the canvas centre is the screen centre.
  static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
    return canvasPoint + engine::Vector2{640, 360};
  }
};
