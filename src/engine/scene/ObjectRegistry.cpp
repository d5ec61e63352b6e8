/*
 * Holds the scene objects in one owning vector and drives their component hooks from per-hook
 * lists. Objects enter as roots of the active scene; a registered component goes into the lists
 * its hooks call for, and RefreshDue decides which entries may run. The frame loop runs fixed
 * updates, then starts and updates, then late updates, and last the deferred destruction, which
 * also compacts the lists once those passes are over. Immediate destruction calls the hooks first
 * and then takes the objects out of the lists and the vector.
 */
#include "engine/scene/ObjectRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {
namespace {

// Exactly one of `object` and `component` is set. `life` is shared with the target and outlives
// it, so a queued entry can tell that its target is gone without following the pointer.
struct PendingDestroy {
  SceneObject* object = nullptr;
  Component* component = nullptr;
  std::shared_ptr<const RefLife> life;
  double due = 0.0;
};

struct RegistryState {
  RegistryState() {
    StaticState::Register([] { ObjectRegistry::Reset(); });
  }

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<Transform*> roots;
  int activeScene = 0;
  ComponentList starts{0};
  ComponentList updates{1};
  ComponentList lateUpdates{2};
  ComponentList fixedUpdates{3};
  std::vector<PendingDestroy> pending;
  std::vector<PendingDestroy> notYetDue;
};

RegistryState& state() {
  static RegistryState s;
  return s;
}

void CollectTree(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    CollectTree(transform.GetChild(i)->gameObject(), out);
  }
}

// Components of live, active objects at the time of the call, safe against hooks that destroy.
std::vector<Ref<Component>> ActiveComponents() {
  std::vector<Ref<Component>> found;
  for (SceneObject* object : ObjectRegistry::AllObjects()) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled()) found.emplace_back(component.get());
    }
  }
  return found;
}

template <class Call>
void Broadcast(Call call) {
  for (const Ref<Component>& component : ActiveComponents()) {
    if (component && component->isActiveAndEnabled()) call(*component);
  }
}

// Doomed roots are gathered as Refs first, because the hooks run by DestroyImmediate can change
// the root list or destroy another gathered root. `matches` is a plain function pointer, so its
// lambdas cannot capture, and `wanted` carries the scene id to them.
void DestroyRootsWhere(bool (*matches)(int sceneId, int wanted), int wanted) {
  std::vector<Ref<SceneObject>> doomed;
  for (Transform* root : state().roots) {
    if (matches(root->gameObject().sceneId(), wanted)) doomed.emplace_back(root->gameObject());
  }
  for (const Ref<SceneObject>& object : doomed) {
    if (object) ObjectRegistry::DestroyImmediate(*object);
  }
}

}  // namespace

int ObjectRegistry::activeSceneId() { return state().activeScene; }
void ObjectRegistry::SetActiveSceneId(int sceneId) { state().activeScene = sceneId; }

void ObjectRegistry::DestroyNonPersistent() {
  DestroyRootsWhere([](int scene, int) { return scene != kPersistentScene; }, 0);
}

void ObjectRegistry::DestroyScene(int sceneId) {
  DestroyRootsWhere([](int scene, int wanted) { return scene == wanted; }, sceneId);
}

const std::vector<Transform*>& ObjectRegistry::roots() { return state().roots; }
std::vector<Transform*>& ObjectRegistry::mutableRoots() { return state().roots; }

std::vector<SceneObject*> ObjectRegistry::AllObjects() {
  std::vector<SceneObject*> all;
  all.reserve(state().objects.size());
  for (Transform* root : state().roots) CollectTree(root->gameObject(), all);
  return all;
}

std::size_t ObjectRegistry::objectCount() { return state().objects.size(); }

void ObjectRegistry::BroadcastApplicationPause(bool paused) {
  Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void ObjectRegistry::BroadcastApplicationFocus(bool focused) {
  Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void ObjectRegistry::BroadcastApplicationQuit() {
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

SceneObject& ObjectRegistry::CreateObject(std::string name, bool dormant) {
  RegistryState& s = state();
  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), dormant));
  SceneObject& object = *owned;
  object.sceneId_ = s.activeScene;
  // The slot is the index the object is about to take, so with three objects present the new one
  // gets slot 3; DestroyImmediate relies on it to find the owner without a search.
  object.registrySlot_ = static_cast<int>(s.objects.size());
  s.objects.push_back(std::move(owned));
  s.roots.push_back(&object.transform());
  return object;
}

void ObjectRegistry::Register(Component& component) {
  RegistryState& s = state();
  const std::uint8_t hooks = component.hooks_;
  // Any hook in kFrameHooks puts the component on the start list, even without a Start of its own,
  // because RunStartsAndUpdates sets `started_` as it takes entries off that list, and the update
  // hooks wait for that flag.
  if (hooks & kFrameHooks) s.starts.Add(component);
  if (hooks & kHookUpdate) s.updates.Add(component);
  if (hooks & kHookLateUpdate) s.lateUpdates.Add(component);
  if (hooks & kHookFixedUpdate) s.fixedUpdates.Add(component);
  RefreshDue(component);
}

// An enabled component is due to start at once if it is on the start list, but its update hooks
// become due only when it has also started.
void ObjectRegistry::RefreshDue(const Component& component) {
  RegistryState& s = state();
  const bool running = component.started_ && component.enableInvoked_;
  s.starts.SetDue(component, component.enableInvoked_);
  s.updates.SetDue(component, running);
  s.lateUpdates.SetDue(component, running);
  s.fixedUpdates.SetDue(component, running);
}

void ObjectRegistry::Unregister(Component& component) {
  RegistryState& s = state();
  s.starts.Remove(component);
  s.updates.Remove(component);
  s.lateUpdates.Remove(component);
  s.fixedUpdates.Remove(component);
}

void ObjectRegistry::AddRoot(SceneObject& object) { state().roots.push_back(&object.transform()); }

void ObjectRegistry::RemoveRoot(SceneObject& object) {
  auto& roots = state().roots;
  roots.erase(std::remove(roots.begin(), roots.end(), &object.transform()), roots.end());
}

void ObjectRegistry::Destroy(SceneObject& object, float delay) {
  object.destroyPending_ = true;
  // `due` is an absolute scaled time: a delay of 2 asked for at time 10 gives 12, while a delay of
  // 0 gives the current time, which the next deferred pass already counts as due.
  state().pending.push_back({&object, nullptr, object.life(), Time::time() + double{delay}});
}

void ObjectRegistry::Destroy(Component& component, float delay) {
  if (&component == &component.gameObject().transform()) {
    DestroyImmediate(component);  // refused, with the error logged now
    return;
  }
  state().pending.push_back({nullptr, &component, component.life(), Time::time() + double{delay}});
}

void ObjectRegistry::DestroyImmediate(SceneObject& object) {
  if (object.destroying_) return;
  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  // Holding each member's life record lets the hook loop skip a member that was freed before its
  // turn, without touching its pointer.
  std::vector<std::shared_ptr<const RefLife>> lives;
  for (SceneObject* member : tree) {
    member->destroying_ = true;
    lives.push_back(member->life());
  }
  // Whole tree leaves the hierarchy first: OnDisable for all, then OnDestroy for all.
  object.RefreshActive();
  for (std::size_t i = 0; i < tree.size(); ++i) {
    if (!lives[i]->alive) continue;
    const auto& components = tree[i]->components_;
    for (std::size_t c = 0; c < components.size(); ++c) {
      Component& component = *components[c];
      component.destroying_ = true;
      SequenceScheduler::StopAll(component);
      if (component.awoken_) component.OnDestroy();
    }
  }
  if (!object.alive()) return;

  // Hooks may have added children; everything under the object now goes with it.
  tree.clear();
  CollectTree(object, tree);
  object.transform().Detach();
  RegistryState& s = state();
  // Components of the whole tree leave the update lists before the first object is freed, so no
  // list keeps a pointer to one of them.
  for (SceneObject* member : tree) {
    for (const auto& component : member->components_) Unregister(*component);
  }
  for (SceneObject* member : tree) {
    const auto slot = static_cast<std::size_t>(member->registrySlot_);
    std::unique_ptr<SceneObject> doomed = std::move(s.objects[slot]);
    // Swap-remove keeps the vector dense: with five objects, removing slot 1 moves the owner from
    // slot 4 into it and sets that object's slot to 1, while removing slot 4 only pops. `doomed`
    // frees the member after the pop, when the slots are consistent again.
    if (slot + 1 != s.objects.size()) {
      s.objects[slot] = std::move(s.objects.back());
      s.objects[slot]->registrySlot_ = static_cast<int>(slot);
    }
    s.objects.pop_back();
  }
}

void ObjectRegistry::DestroyImmediate(Component& component) {
  SceneObject& object = component.gameObject();
  if (&component == &object.transform()) {
    Log::Error("Cannot destroy the Transform of \"" + object.name + "\"; destroy the object");
    return;
  }
  if (component.destroying_ || object.destroying_) return;
  component.destroying_ = true;
  SequenceScheduler::StopAll(component);
  if (component.enableInvoked_) {
    component.enableInvoked_ = false;
    RefreshDue(component);
    component.OnDisable();
  }
  if (component.awoken_) component.OnDestroy();
  Unregister(component);
  auto& components = object.components_;
  // Looked up only after the hooks, which may have changed the component list; erasing the owner
  // frees `component`, so it must not be used past this point.
  auto it = std::find_if(components.begin(), components.end(),
                         [&](const auto& owned) { return owned.get() == &component; });
  if (it != components.end()) components.erase(it);
  object.transform().MarkTreeChanged();
}

void ObjectRegistry::RunFixedUpdates() {
  const ComponentList& list = state().fixedUpdates;
  // The count is read once, so components added by a FixedUpdate wait for the next step; due is
  // asked right before each call because an earlier hook may have turned the entry off.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (list.due(i)) list[i]->FixedUpdate();
  }
}

void ObjectRegistry::RunStartsAndUpdates() {
  RegistryState& s = state();
  // Snapshots: whatever is added from here on starts and updates next frame.
  const std::size_t startCount = s.starts.size();
  const std::size_t updateCount = s.updates.size();
  for (std::size_t i = 0; i < startCount; ++i) {
    if (!s.starts.due(i)) continue;
    Component* component = s.starts[i];
    // Taken off the start list and marked started before the hook, so it starts once and can get
    // its first Update in the loop below. Start is the last use of the pointer, so the hook may
    // destroy its own component.
    s.starts.Remove(*component);
    component->started_ = true;
    RefreshDue(*component);
    if (component->hooks_ & kHookStart) component->Start();
  }
  for (std::size_t i = 0; i < updateCount; ++i) {
    if (s.updates.due(i)) s.updates[i]->Update();
  }
}

void ObjectRegistry::RunLateUpdates() {
  const ComponentList& list = state().lateUpdates;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (list.due(i)) list[i]->LateUpdate();
  }
}

void ObjectRegistry::RunDeferredDestruction() {
  RegistryState& s = state();
  const double now = Time::time();
  s.notYetDue.clear();
  // Index loop: OnDestroy may queue more destruction, which is carried out in this same pass.
  for (std::size_t i = 0; i < s.pending.size(); ++i) {
    // Copied, not referenced, because a hook that queues more destruction can make the vector
    // reallocate.
    const PendingDestroy entry = s.pending[i];
    // Also drops duplicates: a target queued twice dies on the first due entry, and the second
    // finds its life ended.
    if (!entry.life->alive) continue;
    if (entry.due > now) {
      s.notYetDue.push_back(entry);
    } else if (entry.object) {
      DestroyImmediate(*entry.object);
    } else {
      DestroyImmediate(*entry.component);
    }
  }
  s.pending.swap(s.notYetDue);
  s.notYetDue.clear();
  s.starts.Compact();
  s.updates.Compact();
  s.lateUpdates.Compact();
  s.fixedUpdates.Compact();
}

void ObjectRegistry::Reset() {
  SequenceScheduler::Reset();
  RegistryState& s = state();
  s.starts.Clear();
  s.updates.Clear();
  s.lateUpdates.Clear();
  s.fixedUpdates.Clear();
  s.pending.clear();
  s.notYetDue.clear();
  s.roots.clear();
  s.activeScene = 0;
  // Torn down without hooks: a reset is not a destruction the game should see.
  std::vector<std::unique_ptr<SceneObject>> doomed;
  // The state is emptied before the destructors run, so one that asks the registry finds no
  // objects.
  doomed.swap(s.objects);
  doomed.clear();
}

}  // namespace engine
