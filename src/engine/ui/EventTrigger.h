/*
 * Lets code listen to pointer events on an object without writing a handler class. The On...
 * overrides turn an event into its EventTriggerType and pass it to Run, which invokes the matching
 * entries in triggers. AddListener fills that list, one entry per kind. EventSystem looks handlers
 * up by type, not by entries, so an enabled trigger stops these events from reaching a parent's
 * handler even for kinds nobody listens to.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};
ENGINE_ENUM_NAMES(EventTriggerType, {{EventTriggerType::PointerEnter, "PointerEnter"},
                                     {EventTriggerType::PointerExit, "PointerExit"},
                                     {EventTriggerType::PointerDown, "PointerDown"},
                                     {EventTriggerType::PointerUp, "PointerUp"},
                                     {EventTriggerType::PointerClick, "PointerClick"},
                                     {EventTriggerType::BeginDrag, "BeginDrag"},
                                     {EventTriggerType::Drag, "Drag"},
                                     {EventTriggerType::EndDrag, "EndDrag"}})

// Pointer events of any widget handed to code: add an entry per event kind. It takes every kind,
// so it also catches drags on its object.
class EventTrigger : public UIBehaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  // The list is public, so a kind may appear twice; Run then invokes both entries, while
  // AddListener extends the first.
  struct Entry {
    EventTriggerType eventID;
    UIEvent<PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  // Registers no fields, so the triggers are not described and have to be added by code.
  static void Describe(Fields&) {}

  // Reuses the entry of this kind or appends one. The id comes from that entry's own callback.
  ListenerId AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);

  void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }

 private:
  // Iterates over a copy, because a listener that adds an entry could reallocate triggers in
  // mid-loop.
  void Run(EventTriggerType type, PointerEventData& data);
};

}  // namespace engine
