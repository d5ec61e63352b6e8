#pragma once
#include <string>

#include "engine/scene/AsyncOperation.h"

namespace engine {

// An asynchronous scene load: progress reaches 0.9 once the scene is read and holds there while
// allowSceneActivation is false; activation at the start of a later frame makes it done.
class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;

  static constexpr float kLoadedProgress = 0.9f;

  bool loaded() const { return progress() >= kLoadedProgress; }
  void MarkLoaded() { SetProgress(kLoadedProgress); }
  void MarkActivated() { MarkDone(); }

  std::string sceneName_;
};

}  // namespace engine
