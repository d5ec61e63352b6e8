#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Payload.h"

namespace HxFramework {

// A dispatcher callback with identity: two handlers bound to the same method of the same object
// compare equal, so a handler made again later removes the registered one.
template <class P>
class BasicHandler {
 public:
  using Function = std::function<void(const P&)>;

  // A free-standing callback; it equals only its own copies.
  explicit BasicHandler(Function function)
      : function_(std::move(function)), token_(std::make_shared<char>()) {
    target_ = token_.get();
  }

  template <class C, class M>
  requires std::is_base_of_v<M, C>
  static BasicHandler Of(C* target, void (M::*method)(const P&)) {
    M* self = target;
    return BasicHandler(self, method,
                        [self, method](const P& payload) { (self->*method)(payload); });
  }

  // Also keeps the target alive for as long as a copy of the handler is registered.
  template <class C, class M>
  requires std::is_base_of_v<M, C>
  static BasicHandler Of(std::shared_ptr<C> target, void (M::*method)(const P&)) {
    return Of(target.get(), method).KeepingAlive(std::move(target));
  }

  BasicHandler KeepingAlive(std::shared_ptr<const void> owner) const {
    BasicHandler copy = *this;
    copy.owner_ = std::move(owner);
    return copy;
  }

  void operator()(const P& payload) const { function_(payload); }

  friend bool operator==(const BasicHandler& a, const BasicHandler& b) {
    return a.target_ == b.target_ && a.method_ == b.method_;
  }

 private:
  // Large enough for a member-function pointer under the ABIs we build for.
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  template <class M>
  BasicHandler(const void* target, M method, Function function)
      : function_(std::move(function)), target_(target) {
    static_assert(sizeof(M) <= sizeof(MethodBytes));
    std::memcpy(method_.data(), &method, sizeof(M));
  }

  Function function_;
  const void* target_ = nullptr;
  MethodBytes method_{};
  std::shared_ptr<const void> token_;
  std::shared_ptr<const void> owner_;
};

using Handler = BasicHandler<engine::Payload>;

}  // namespace HxFramework
