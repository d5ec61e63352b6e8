#include "engine/ui/EventTrigger.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(EventTrigger)

ListenerId EventTrigger::AddListener(EventTriggerType type,
                                     std::function<void(PointerEventData&)> listener) {
  for (Entry& entry : triggers) {
    if (entry.eventID == type) return entry.callback.AddListener(std::move(listener));
  }
  triggers.push_back({type, {}});
  return triggers.back().callback.AddListener(std::move(listener));
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& data) {
  // Entries may be added by the listeners themselves; run the ones present now.
  const std::vector<Entry> entries = triggers;
  for (const Entry& entry : entries) {
    if (entry.eventID == type) entry.callback.Invoke(data);
  }
}

}  // namespace engine
