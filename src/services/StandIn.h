#pragma once
#include <memory>

#include "engine/core/StaticState.h"

namespace services {

// The one instance of a stand-in, made on first use and dropped by the test-only reset, so each
// test meets a service that has never been asked anything.
template <class T>
T& StandIn() {
  static std::unique_ptr<T>* const slot = [] {
    auto* made = new std::unique_ptr<T>();
    engine::StaticState::Register([made] { made->reset(); });
    return made;
  }();
  if (!*slot) *slot = std::make_unique<T>();
  return **slot;
}

}  // namespace services
