/*
 * Turns the touches and mouse position of a frame into pointer events on scene objects. Process
 * raycasts a touch to its top-most graphic, then takes that finger's PointerEventData through
 * Press, Hover, Drag or Release; the entry stays in pointers_ under the finger id until the touch
 * ends. Handlers are called through Send, which marks the gathered canvases stale so that the next
 * raycast lists them again. All raycasts go through ForEachHit and share the mutable canvas lists,
 * so even the const queries write to this object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

ENGINE_COMPONENT(EventSystem)

namespace {

// Enabled systems in the order they were enabled. The vector is never deleted, so a component
// disabled during static destruction can still reach it; the registered callback only empties it.
std::vector<EventSystem*>& Live() {
  static std::vector<EventSystem*>* list = [] {
    auto* made = new std::vector<EventSystem*>();
    StaticState::Register([made] { made->clear(); });
    return made;
  }();
  return *list;
}

// The object followed by its ancestors up to the root; empty for null. Hover walks the result
// while handlers run, so it holds Refs and not raw pointers.
std::vector<Ref<SceneObject>> Chain(SceneObject* object) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = object; o;) {
    chain.emplace_back(o);
    Transform* parent = o->transform().parent().get();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& o) {
  return std::find(chain.begin(), chain.end(), o) != chain.end();
}

}  // namespace

// The system enabled longest; when it is disabled the next in the list takes over. Empty when none
// is enabled.
Ref<EventSystem> EventSystem::current() {
  const auto& live = Live();
  return live.empty() ? Ref<EventSystem>() : Ref<EventSystem>(live.front());
}

void EventSystem::OnEnable() { Live().push_back(this); }

void EventSystem::OnDisable() {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // Fingers are forgotten without up, exit or end-drag events; selected_ is kept.
  pointers_.clear();
  hovered_ = {};
}

void EventSystem::ListCanvases() const {
  if (itemsFresh_) return;
  Canvas::ListSortedCanvases(sorted_);
  // Only ever grows, so the item caches keep their storage when canvases go away. Entries from
  // canvasCount_ on are leftovers and must not be read.
  if (canvases_.size() < sorted_.size()) canvases_.resize(sorted_.size());
  for (std::size_t i = 0; i < sorted_.size(); ++i) {
    canvases_[i].canvas = sorted_[i];
    // Null makes ItemsOf list this canvas again on first use.
    canvases_[i].items = nullptr;
  }
  canvasCount_ = sorted_.size();
  // Stays false outside Process, so a raycast called from elsewhere gathers the canvases anew.
  itemsFresh_ = routing_;
}

const std::vector<CanvasItem>& EventSystem::ItemsOf(std::size_t index) const {
  CanvasItems& entry = canvases_[index];
  // Listing waits until a raycast gets this far down: a hit on a higher canvas ends Raycast before
  // lower ones are listed.
  if (!entry.items) entry.items = &entry.cache.Listed(*entry.canvas);
  return *entry.items;
}

template <class OnHit>
void EventSystem::ForEachHit(Vector2 point, OnHit&& onHit) const {
  ListCanvases();
  // Both loops run backwards because the last canvas and the last item lie on top. The test
  // decrements first, so the unsigned index stops at 0 without wrapping.
  for (std::size_t c = canvasCount_; c-- > 0;) {
    const std::vector<CanvasItem>& items = ItemsOf(c);
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
      // Only a raycast target needs its place brought up to date.
      if (!items[i].graphic->raycastTarget) continue;
      CanvasItemCache& cache = canvases_[c].cache;
      // Brings the item up to date first; the clip and hit tests below rely on its current place.
      const CanvasItem& item = cache.Current(static_cast<std::size_t>(i));
      if (!item.blocksRaycasts || !item.ClipContains(point) ||
          !cache.Hits(static_cast<std::size_t>(i), point))
        continue;
      const RaycastResult hit{Ref<SceneObject>(item.graphic->gameObject()), item.graphic,
                              canvases_[c].canvas->sortingOrder, i, point};
      if (!onHit(hit)) return;
    }
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
  std::vector<RaycastResult> hits;
  ForEachHit(point, [&](const RaycastResult& hit) {
    hits.push_back(hit);
    return true;
  });
  return hits;
}

RaycastResult EventSystem::Raycast(Vector2 point) const {
  RaycastResult top;
  ForEachHit(point, [&](const RaycastResult& hit) {
    top = hit;
    return false;
  });
  return top;
}

// False for an unknown id, which includes a finger whose touch has ended, since Process erases its
// entry.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  return found != pointers_.end() &&
         static_cast<bool>(found->second.pointerCurrentRaycast.gameObject);
}

bool EventSystem::IsPressing(const SceneObject& object) const {
  for (const auto& [id, data] : pointers_) {
    if (data.eligibleForClick && data.pointerPress.get() == &object) return true;
  }
  return false;
}

bool EventSystem::IsHovering(const SceneObject& object) const {
  for (const SceneObject* o = hovered_.get(); o;) {
    if (o == &object) return true;
    const Transform* parent = o->transform().parent().get();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return false;
}

// Only a mouse that presses nothing hovers; on a phone nothing is ever hovered.
void EventSystem::HoverMouse() {
  if (!Input::mousePresent() || !Input::touches().empty()) {
    hovered_ = {};
    return;
  }
  const Vector3 mouse = Input::mousePosition();
  hovered_ = Raycast({mouse.x, mouse.y}).gameObject;
}

void EventSystem::Process() {
  // The touches of one frame share one gathering of the canvases until a handler runs.
  struct Routing {
    EventSystem& system;
    explicit Routing(EventSystem& s) : system(s) { system.routing_ = true; }
    // Runs on every way out of Process, so a list gathered in one frame is not taken as fresh in a
    // later one.
    ~Routing() { system.routing_ = system.itemsFresh_ = false; }
  } routing(*this);
  itemsFresh_ = false;
  HoverMouse();
  for (const Touch& touch : Input::touches()) {
    // Creates the entry when the finger is first seen. Map references survive insertions, so data
    // stays valid until the erase below.
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    // Must come before position is overwritten: from (100, 50) to (104, 47) the delta is (4, -3).
    // A new touch has no earlier position, so it gets zero.
    data.delta =
        touch.phase == TouchPhase::Began ? Vector2::zero() : touch.position - data.position;
    data.position = touch.position;
    data.pointerCurrentRaycast = Raycast(touch.position);
    SceneObject* hit = data.pointerCurrentRaycast.gameObject.get();
    const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Down is sent before enter, because Press runs ahead of Hover.
    if (touch.phase == TouchPhase::Began) Press(data);
    Hover(data, hit);
    if (!ends) {
      Drag(data);
      continue;
    }
    // Release needs the raycast and press state of this touch; then the exit events go out, and
    // the entry they refer to is erased last.
    Release(data);
    Hover(data, nullptr);
    pointers_.erase(touch.fingerId);
  }
}

void EventSystem::Press(PointerEventData& data) {
  data.eligibleForClick = true;
  data.dragging = false;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  SceneObject* hit = data.pointerCurrentRaycast.gameObject.get();
  // A press on nothing selectable yields an empty Ref and so clears the selection.
  selected_ = GetEventHandler<Selectable>(hit);
  Ref<SceneObject> pressed = GetEventHandler<PointerDownHandler>(hit);
  Send<PointerDownHandler>(pressed.get(), [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  // Lets an object that handles clicks but not presses still become the pressed one, which Release
  // requires for a click.
  if (!pressed) pressed = GetEventHandler<PointerClickHandler>(hit);
  data.pointerPress = pressed;
  data.rawPointerPress = Ref<SceneObject>(hit);
  // Found separately from the pressed object, so a press can belong to a child while the drag
  // belongs to its parent.
  data.pointerDrag = GetEventHandler<DragHandler>(hit);
  Send<InitializePotentialDragHandler>(
      data.pointerDrag.get(),
      [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Does nothing without a drag handler under the press. If the pressed object is also the dragged
// one it keeps its press, so a click may still follow the drag.
void EventSystem::Drag(PointerEventData& data) {
  if (!data.pointerDrag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root. At 10 pixels, a move of (6, 7) gives 85 < 100 and waits;
    // (6, 8) gives 100 and starts the drag.
    if (data.useDragThreshold &&
        (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) {
      return;
    }
    Send<BeginDragHandler>(data.pointerDrag.get(),
                           [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    // Set after the handler call, so OnBeginDrag still sees dragging as false.
    data.dragging = true;
    // A drag takes the finger from whatever it pressed: no click follows.
    if (data.pointerPress && !(data.pointerPress == data.pointerDrag)) {
      Send<PointerUpHandler>(data.pointerPress.get(),
                             [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = {};
      data.rawPointerPress = {};
    }
  }
  // A resting finger sends no drag events. The frame that begins the drag can send OnDrag too.
  if (data.delta.sqrMagnitude() > 0.0f) {
    Send<DragHandler>(data.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(data); });
  }
}

// Sends up, then click, then end of drag. Up goes to the pressed object wherever the finger lifts;
// if a drag took the press away, pointerPress is empty and no second up is sent.
void EventSystem::Release(PointerEventData& data) {
  Send<PointerUpHandler>(data.pointerPress.get(),
                         [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  const Ref<SceneObject> clicked =
      GetEventHandler<PointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
  // The click handler under the finger now must be the pressed object, so sliding off before
  // lifting cancels the click.
  if (data.eligibleForClick && data.pointerPress && data.pointerPress == clicked) {
    Send<PointerClickHandler>(data.pointerPress.get(),
                              [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    Send<EndDragHandler>(data.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.pointerPress = {};
  data.rawPointerPress = {};
  data.pointerDrag = {};
  data.dragging = false;
  data.eligibleForClick = false;
}

// Sends events only for the difference between the two ancestor chains. Moving from button A to
// button B under one panel exits A and enters B; the panel, in both chains, hears nothing. A null
// target exits the whole chain.
void EventSystem::Hover(PointerEventData& data, SceneObject* target) {
  if (data.pointerEnter.get() == target) return;
  const std::vector<Ref<SceneObject>> before = Chain(data.pointerEnter.get());
  const std::vector<Ref<SceneObject>> after = Chain(target);
  data.pointerEnter = Ref<SceneObject>(target);
  for (const Ref<SceneObject>& o : before) {
    if (!Contains(after, o)) {
      Send<PointerExitHandler>(o.get(), [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
  }
  for (const Ref<SceneObject>& o : after) {
    if (!Contains(before, o)) {
      Send<PointerEnterHandler>(o.get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
  }
}

}  // namespace engine
