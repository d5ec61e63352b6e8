#pragma once
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItemCache.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Routes the frame's touches to the interface: each finger is raycast into the canvases (highest
// sorting order first, then what is drawn last) and its press, release, click and drag go to the
// handlers on the object hit or its parents. Put one on a live object; it works in its Update.
class EventSystem : public Component {
 public:
  // Pixels a finger must travel before a drag begins.
  int pixelDragThreshold = 10;

  static void Describe(Fields& f) { f("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

  static Ref<EventSystem> current();

  // Every raycast target under the point, top-most first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // The top-most only; an empty result when nothing is hit.
  RaycastResult Raycast(Vector2 screenPoint) const;
  bool IsPointerOverGameObject(int pointerId) const;
  // A finger went down on `object` and still holds it (no drag has taken it away).
  bool IsPressing(const SceneObject& object) const;
  // The mouse rests over `object` or one of its children without pressing anything.
  bool IsHovering(const SceneObject& object) const;
  // The selectable the last press went down on; none after a press on nothing selectable.
  Ref<SceneObject> currentSelectedGameObject() const { return selected_; }
  void SetSelectedGameObject(Ref<SceneObject> object) { selected_ = std::move(object); }

  // The handler the event would reach from `object`: it or the nearest parent with one.
  template <class H>
  static Ref<SceneObject> GetEventHandler(SceneObject* object);
  // Calls `call` on each live handler of type H on the object; false when it has none.
  template <class H, class F>
  static bool Execute(SceneObject* object, F&& call);

  // One frame of pointer routing (the Update of this component).
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Process(); }

 private:
  // Calls `onHit` with each raycast target under the point, top-most first, until it returns
  // false.
  template <class OnHit>
  void ForEachHit(Vector2 point, OnHit&& onHit) const;
  // The canvases that sort on their own, listed again unless this frame's routing already holds
  // them and no handler has run since; each one's items are listed when first asked for, and an
  // item's place brought up to date when a raycast reaches it.
  void ListCanvases() const;
  const std::vector<CanvasItem>& ItemsOf(std::size_t span) const;
  // Execute, from the routing: a handler that ran may have changed the canvases.
  template <class H, class F>
  void Send(SceneObject* object, F&& call);
  void Press(PointerEventData& data);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data);
  void Hover(PointerEventData& data, SceneObject* target);
  void HoverMouse();

  std::map<int, PointerEventData> pointers_;
  Ref<SceneObject> hovered_;
  Ref<SceneObject> selected_;
  struct CanvasItems {
    Canvas* canvas = nullptr;
    const std::vector<CanvasItem>* items = nullptr;  // listed as they stand while set
    CanvasItemCache cache;
  };
  mutable std::vector<CanvasItems> canvases_;
  mutable std::vector<Canvas*> sorted_;  // kept for its storage only
  mutable std::size_t canvasCount_ = 0;
  // canvases_ holds the canvases as they stand: only while Process runs and no handler has run.
  mutable bool itemsFresh_ = false;
  bool routing_ = false;
};

template <class H>
Ref<SceneObject> EventSystem::GetEventHandler(SceneObject* object) {
  for (SceneObject* o = object; o;) {
    for (const auto& component : o->components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<H*>(component.get())) {
        return Ref<SceneObject>(o);
      }
    }
    Transform* parent = o->transform().parent().get();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return {};
}

template <class H, class F>
bool EventSystem::Execute(SceneObject* object, F&& call) {
  if (!object) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object->components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<H*>(component.get())) {
      handlers.emplace_back(component.get());
    }
  }
  for (const Ref<Component>& handler : handlers) {
    if (Component* live = handler.get()) call(*dynamic_cast<H*>(live));
  }
  return !handlers.empty();
}

template <class H, class F>
void EventSystem::Send(SceneObject* object, F&& call) {
  // Stale before, for a raycast the handler makes itself, and after, for what it changed later.
  Execute<H>(object, [&](H& handler) {
    itemsFresh_ = false;
    call(handler);
    itemsFresh_ = false;
  });
}

}  // namespace engine
