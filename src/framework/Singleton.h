#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/StaticState.h"

namespace HxFramework {

// A plain object that exists once, made on first use. Creation is guarded by a lock per T; a
// T whose constructor asks other singletons for their instance nests, as each has its own lock.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // A constructor that throws leaves no instance behind; the next call tries again.
  static T& Instance() {
    if (T* ready = instance_.load(std::memory_order_acquire)) return *ready;
    std::lock_guard lock(mutex_);
    T* current = instance_.load(std::memory_order_relaxed);
    if (!current) {
      current = new T();
      RegisterReset();
      instance_.store(current, std::memory_order_release);
    }
    return *current;
  }

  // Forgets (and deletes) the instance; references taken before no longer hold.
  static void Reset() {
    std::lock_guard lock(mutex_);
    delete instance_.exchange(nullptr, std::memory_order_acq_rel);
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static void RegisterReset() {
    static const bool registered = (engine::StaticState::Register([] { Reset(); }), true);
    (void)registered;
  }

  inline static std::atomic<T*> instance_{nullptr};
  inline static std::mutex mutex_;
};

}  // namespace HxFramework
