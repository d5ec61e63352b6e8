#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Graphic;

// What a pointer hit: the graphic, its object and the canvas order it was found at.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // drawing position within its canvas; higher lies on top
  Vector2 screenPosition;
};

// One finger's state as the event system routes it.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> pointerDrag;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
};

}  // namespace engine
