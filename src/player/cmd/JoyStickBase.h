#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

// Base of on-screen joysticks. Derived sticks raise the class-wide notifications while dragged
// and when released; listeners are keyed by their owner so they can take themselves off.
class JoyStickBase : public engine::Component {
 public:
  using Listener = std::function<void(float horizontal, float verticle)>;

  class Notification {
   public:
    void Add(const void* owner, Listener listener);
    void Remove(const void* owner);
    void Raise(float horizontal, float verticle) const;
    bool empty() const { return listeners_.empty(); }

   private:
    struct Entry {
      const void* owner;
      Listener listener;
    };
    std::vector<Entry> listeners_;
  };

  static Notification OnBeginDragDel;
  static Notification OnDragDel;
  static Notification OnEndDragDel;
};
