#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;
class RefTarget;
class SceneObject;
class Transform;

// Owns every scene object, knows the scenes they belong to and keeps the frame's update lists.
class ObjectRegistry {
 public:
  // The scene of objects that survive scene loads.
  static constexpr int kPersistentScene = -1;

  // New root objects are created in the active scene (0 until a scene manager sets another).
  static int activeSceneId();
  static void SetActiveSceneId(int sceneId);
  // Destroys at once (OnDisable, OnDestroy) every object of every scene but the persistent one.
  static void DestroyNonPersistent();
  static void DestroyScene(int sceneId);

  // Root transforms of all scenes, in sibling order (creation order unless reordered).
  static const std::vector<Transform*>& roots();
  // Every live object, roots first, each tree depth first.
  static std::vector<SceneObject*> AllObjects();
  static std::size_t objectCount();

  // Sent to every awake, active and enabled component.
  static void BroadcastApplicationPause(bool paused);
  static void BroadcastApplicationFocus(bool focused);
  static void BroadcastApplicationQuit();

  // Destruction: deferred to the end of the frame (after `delay` seconds of scaled time), or now.
  static void Destroy(SceneObject& object, float delay);
  static void Destroy(Component& component, float delay);
  static void DestroyImmediate(SceneObject& object);
  static void DestroyImmediate(Component& component);

  // Frame-loop side.
  static void RunFixedUpdates();
  static void RunStartsAndUpdates();
  static void RunLateUpdates();
  static void RunDeferredDestruction();
  static void Reset();

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  static SceneObject& CreateObject(std::string name, bool dormant);
  static void Register(Component& component);
  static void Unregister(Component& component);
  // Call after a component's started or enabled state changes, so the lists know it is due.
  static void RefreshDue(const Component& component);
  static void AddRoot(SceneObject& object);
  static void RemoveRoot(SceneObject& object);
  static std::vector<Transform*>& mutableRoots();
};

}  // namespace engine
