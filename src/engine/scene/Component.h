#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/EndOfFrame.h"
#include "engine/scene/Fields.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/NextPhysicsStep.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefTarget.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/scene/WaitRealSeconds.h"
#include "engine/scene/WaitSeconds.h"
#include "engine/scene/WaitUntil.h"

namespace engine {

class Collider;
class Collision;
class SceneObject;
class Transform;

// Which per-frame hooks a component class overrides; a class that overrides none never enters
// the frame's update lists.
enum ComponentHooks : std::uint8_t {
  kHookStart = 1,
  kHookUpdate = 2,
  kHookLateUpdate = 4,
  kHookFixedUpdate = 8,
  kFrameHooks = 15,
  // Not a frame hook: the component wakes before the others on its object (a class opts in with
  // `static constexpr bool kWakesFirst = true;`), so it can remove the object before they run.
  kWakesFirst = 16,
};

// Behaviour attached to a SceneObject. Hooks are called by the object and the frame loop; see
// the frame order in FrameLoop.h.
class Component : public RefTarget {
 public:
  ~Component() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return enableInvoked_; }
  int runningSequenceCount() const { return runningSequences_; }

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // Runs the sequence at once up to its first wait. Logs a warning and drops it when the object
  // is not active in the hierarchy.
  SequenceHandle StartSequence(Sequence sequence);
  // A later start under the same name stops the earlier one.
  SequenceHandle StartSequence(std::string name, Sequence sequence);
  void StopSequence(std::string_view name);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class ObjectRegistry;
  friend class ComponentList;
  friend class SequenceScheduler;
  friend class Transform;
  friend struct SequenceHostAccess;

  // Brings Awake/OnEnable/OnDisable in line with the enabled flag and the object's activity.
  void SyncLifecycle();

  SceneObject* object_ = nullptr;
  // The object's own transform, kept here so the many per-frame reads skip the object.
  Transform* transform_ = nullptr;
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableInvoked_ = false;
  bool destroying_ = false;
  int runningSequences_ = 0;
  // Positions in the frame loop's lists (start, update, late, fixed); -1 when absent.
  int slots_[4] = {-1, -1, -1, -1};
};

namespace detail {

// A class that does not override a hook names the base's public member through &T::Hook; an
// override (public or not) gives another member or is inaccessible here.
template <class T>
constexpr bool kInheritsStart = requires {
  requires std::is_same_v<decltype(&T::Start), void (Component::*)()>;
};
template <class T>
constexpr bool kInheritsUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
constexpr bool kInheritsLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <class T>
constexpr bool kInheritsFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};

template <class T>
constexpr bool kWakesFirstOf = requires {
  requires T::kWakesFirst;
};

template <class T>
constexpr std::uint8_t HooksOf() {
  std::uint8_t hooks = kWakesFirstOf<T> ? kWakesFirst : 0;
  if (!kInheritsStart<T>) hooks |= kHookStart;
  if (!kInheritsUpdate<T>) hooks |= kHookUpdate;
  if (!kInheritsLateUpdate<T>) hooks |= kHookLateUpdate;
  if (!kInheritsFixedUpdate<T>) hooks |= kHookFixedUpdate;
  return hooks;
}

// Whether a component of a given class is a T never changes, so lookups by type remember the
// answer per class instead of asking the run-time type system again on every component they pass.
// The memory is a small table per T, indexed by the class's type record; a clash only forgets.
template <class T>
T* CastComponent(Component* component) {
  if constexpr (!std::derived_from<T, Component>) {
    return dynamic_cast<T*>(component);
  } else {
    // A slot being erased holds null for a moment; asking its type would throw.
    if (!component) return nullptr;
    struct Known {
      const std::type_info* type = nullptr;
      bool isT = false;
    };
    static constexpr std::size_t kSlots = 32;
    thread_local std::array<Known, kSlots> known{};
    const std::type_info* type = &typeid(*component);
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(component) != nullptr};
    return slot.isT ? static_cast<T*>(component) : nullptr;
  }
}

}  // namespace detail

}  // namespace engine

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
