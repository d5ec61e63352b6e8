#pragma once
#include <functional>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/ui/Tween.h"

namespace engine {

namespace tween_detail {

// Value at eased progress t; incremental loops start each loop where the previous one ended.
template <class T>
T At(const T& start, const T& end, float t, int loop) {
  if (loop == 0 && t == 1.0f) return end;
  const T step = end - start;
  return start + step * static_cast<float>(loop) + step * t;
}

// Rotations take the shortest way; loops of rotations always restart.
inline Quaternion At(const Quaternion& start, const Quaternion& end, float t, int) {
  return Quaternion::SlerpUnclamped(start, end, t);
}

}  // namespace tween_detail

// Tweens any value reached through a getter and a setter from its value at the start to `end`.
template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Startup() override { start_ = getter_(); }
  void Apply(float t, int loop) override { setter_(tween_detail::At(start_, end_, t, loop)); }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace engine
