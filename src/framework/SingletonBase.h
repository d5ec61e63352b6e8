#pragma once
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/StaticState.h"

namespace HxFramework {

// A plain object made when the class is first used and replaceable through SetSingle.
template <class T>
class SingletonBase {
 public:
  static T& Single() { return *Slot(); }

  static void SetSingle(std::unique_ptr<T> value) {
    if (!value) throw std::invalid_argument("value");
    Slot() = std::move(value);
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> single = Make();
    return single;
  }

  static std::unique_ptr<T> Make() {
    engine::StaticState::Register([] { Slot() = std::make_unique<T>(); });
    return std::make_unique<T>();
  }
};

}  // namespace HxFramework
