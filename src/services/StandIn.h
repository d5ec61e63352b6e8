#pragma once
#include <memory>
#include <mutex>

#include "engine/core/StaticState.h"

namespace services {

// The one instance of a stand-in, made on first use and dropped by the test-only reset, so each
// test meets a service that has never been asked anything. Any thread may ask first: the real
// services take calls from their own threads too.
template <class T>
T& StandIn() {
  struct Slot {
    std::mutex lock;
    std::unique_ptr<T> made;
  };
  static Slot* const slot = [] {
    auto* made = new Slot();
    engine::StaticState::Register([made] {
      std::unique_ptr<T> dropped;
      {
        std::lock_guard guard(made->lock);
        dropped = std::move(made->made);
      }
    });
    return made;
  }();
  std::lock_guard guard(slot->lock);
  if (!slot->made) slot->made = std::make_unique<T>();
  return *slot->made;
}

}  // namespace services
