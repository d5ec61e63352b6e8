#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

// Methods that animation events may call, by name. A component class lists its receivers in its
// .cpp with ENGINE_ANIMATION_EVENT(Class, Method); the method takes nothing or the event's text
// (std::string_view or const std::string&). Derived classes inherit their bases' receivers.
class AnimationEvents {
 public:
  // Returns false when the component's class has no receiver of that name.
  using Receiver = std::function<bool(Component&, std::string_view text)>;

  template <class T, class M>
  static bool Register(std::string function, M T::*method) {
    Add(std::move(function), [method](Component& c, std::string_view text) {
      T* target = dynamic_cast<T*>(&c);
      if (!target) return false;
      if constexpr (std::is_invocable_v<M T::*, T&>) {
        (target->*method)();
      } else {
        (target->*method)(std::string(text));
      }
      return true;
    });
    return true;
  }

  // Calls `function` on every component of the object that receives it; returns how many did.
  static int Send(SceneObject& object, std::string_view function, std::string_view text);

 private:
  static void Add(std::string function, Receiver receiver);
};

}  // namespace engine

#define ENGINE_ANIMATION_EVENT_CONCAT_(a, b) a##b
#define ENGINE_ANIMATION_EVENT_NAME_(line) \
  ENGINE_ANIMATION_EVENT_CONCAT_(engine_animation_event_registered_, line)
// Lets animation events call T::Method by the name "Method"; one use per method in T's .cpp.
#define ENGINE_ANIMATION_EVENT(T, Method)                              \
  namespace {                                                          \
  [[maybe_unused]] const bool ENGINE_ANIMATION_EVENT_NAME_(__LINE__) = \
      ::engine::AnimationEvents::Register(#Method, &T::Method);        \
  }
