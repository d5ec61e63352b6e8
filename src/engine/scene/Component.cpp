/*
 * Turns changes of the enabled flag into lifecycle hooks and passes sequence calls to
 * SequenceScheduler. SetEnabled only stores the flag; SyncLifecycle compares the wanted state with
 * enableInvoked_ and calls the hook that is owed. When the two already agree, it calls neither
 * OnEnable nor OnDisable.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  SyncLifecycle();
}

const std::string& Component::name() const { return object_->name; }
const std::string& Component::tag() const { return object_->tag; }
bool Component::CompareTag(std::string_view other) const { return object_->tag == other; }

SequenceHandle Component::StartSequence(Sequence sequence) {
  return SequenceScheduler::Start(*this, std::string(), std::move(sequence));
}

SequenceHandle Component::StartSequence(std::string name, Sequence sequence) {
  return SequenceScheduler::Start(*this, std::move(name), std::move(sequence));
}

void Component::StopSequence(std::string_view name) { SequenceScheduler::Stop(*this, name); }
void Component::StopSequence(SequenceHandle handle) { SequenceScheduler::Stop(handle); }
void Component::StopAllSequences() { SequenceScheduler::StopAll(*this); }

void Component::SyncLifecycle() {
  // The transform is itself a component, but gets no Awake, OnEnable or OnDisable from here.
  if (this == transform_) return;
  if (object_->activeInHierarchy() && !awoken_ && !destroying_) {
    // Set before the call, so a nested sync from inside Awake does not run it twice.
    awoken_ = true;
    Awake();
  }
  // Read again: Awake may have deactivated the object or disabled this component.
  const bool on = enabled_ && awoken_ && !destroying_ && object_->activeInHierarchy();
  if (on && !enableInvoked_) {
    // The flag changes before the hook: if OnEnable disables this component, the nested sync sees
    // it as enabled and calls OnDisable.
    enableInvoked_ = true;
    ObjectRegistry::RefreshDue(*this);
    OnEnable();
  } else if (!on && enableInvoked_) {
    enableInvoked_ = false;
    ObjectRegistry::RefreshDue(*this);
    OnDisable();
  }
}

}  // namespace engine
