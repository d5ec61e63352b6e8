#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/scene/MissingReferenceError.h"
#include "engine/scene/RefTarget.h"

namespace engine {

// Weak handle to a scene object or component; reads empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const RefTarget*>(target)->life();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : target_(other.target_), life_(other.life_) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  template <class U>
  friend class Ref;

  T* checked() const {
    T* target = get();
    if (!target) throw MissingReferenceError("the referenced object is missing or destroyed");
    return target;
  }

  T* target_ = nullptr;
  std::shared_ptr<const RefLife> life_;
};

// Empty when the target is not a Derived (or is gone).
template <class Derived, class Base>
Ref<Derived> RefCast(const Ref<Base>& ref) {
  return Ref<Derived>(dynamic_cast<Derived*>(ref.get()));
}

}  // namespace engine
