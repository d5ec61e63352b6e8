#pragma once
#include <memory>

namespace engine {

// Shared by an object and every Ref to it; flips once, when the object is destroyed.
struct RefLife {
  bool alive = true;
};

// Base of everything a Ref<T> can point at: scene objects and components.
class RefTarget {
 public:
  RefTarget() : life_(std::make_shared<RefLife>()) {}
  RefTarget(const RefTarget&) = delete;
  RefTarget& operator=(const RefTarget&) = delete;
  virtual ~RefTarget() { life_->alive = false; }

  std::shared_ptr<const RefLife> life() const { return life_; }
  bool alive() const { return life_->alive; }
  // Unique among everything made in this run: ids of tweens and sequences take it to tell
  // objects of one type apart.
  int GetInstanceID() const { return instanceId_; }

 private:
  std::shared_ptr<RefLife> life_;
  static inline int lastInstanceId_ = 0;  // made on the main thread only
  int instanceId_ = ++lastInstanceId_;
};

}  // namespace engine
