#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Shared by an object and every Ref to it; flips once, when the object is destroyed.
struct RefLife {
  bool alive = true;
};

// Base of everything a Ref<T> can point at: scene objects and components.
class RefTarget {
 public:
  RefTarget() : life_(std::make_shared<RefLife>()), instanceId_(NextInstanceId()) {}
  RefTarget(const RefTarget&) = delete;
  RefTarget& operator=(const RefTarget&) = delete;
  virtual ~RefTarget() { life_->alive = false; }

  std::shared_ptr<const RefLife> life() const { return life_; }
  bool alive() const { return life_->alive; }
  // Counts up in creation order, so it orders objects the same way in every build and run, which
  // addresses do not. Never reused.
  std::uint64_t instanceId() const { return instanceId_; }
  // The same id as game code names it: ids of tweens and sequences take it to tell objects of one
  // type apart.
  int GetInstanceID() const { return static_cast<int>(instanceId_); }

 private:
  static std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
  }

  std::shared_ptr<RefLife> life_;
  std::uint64_t instanceId_;
};

}  // namespace engine
