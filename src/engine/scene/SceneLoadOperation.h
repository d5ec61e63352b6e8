#pragma once
#include <algorithm>
#include <string>

#include "engine/scene/AsyncOperation.h"

namespace engine {

// An asynchronous scene load: progress climbs as the scene is read, reaches 0.9 once all of it is
// and holds there while allowSceneActivation is false; activation at the start of a later frame
// makes it done.
class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;

  static constexpr float kLoadedProgress = 0.9f;

  bool loaded() const { return progress() >= kLoadedProgress; }
  // A share of the scene read: progress below 0.9 until all of it is.
  void MarkRead(float share) { SetProgress(std::clamp(share, 0.0f, 0.99f) * kLoadedProgress); }
  void MarkLoaded() { SetProgress(kLoadedProgress); }
  void MarkActivated() { MarkDone(); }

  std::string sceneName_;
};

}  // namespace engine
