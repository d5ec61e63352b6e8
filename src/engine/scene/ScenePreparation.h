#pragma once
#include <functional>

namespace engine {

// A scene being read for an asynchronous load, a part each frame, so that the load's progress
// tells how much of it is read.
class ScenePreparation {
 public:
  virtual ~ScenePreparation() = default;
  // Reads the next part; true once all of it is read.
  virtual bool Step() = 0;
  // The share read so far, 0 to 1.
  virtual float Done() const = 0;
  // What creates the scene's objects, once Step has returned true.
  virtual std::function<void()> Creator() = 0;
};

}  // namespace engine
