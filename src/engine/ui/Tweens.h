#pragma once
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PunchTween.h"
#include "engine/ui/RotateMode.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/ValueTween.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
class Material;

// Makes tweens and runs them in the frame, after the sequences resume and before the animators.
// Shortcuts take their target as the kill-by-target key and stop quietly once it is destroyed.
class Tweens {
 public:
  template <class T>
  static std::shared_ptr<ValueTween<T>> To(std::function<T()> getter,
                                           std::function<void(const T&)> setter, T end,
                                           float duration) {
    auto tween =
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    Add(tween);
    return tween;
  }
  static std::shared_ptr<TweenSequence> NewSequence();

  static TweenPtr Move(Transform& target, Vector3 to, float duration);
  static TweenPtr LocalMove(Transform& target, Vector3 to, float duration);
  static TweenPtr Scale(Transform& target, Vector3 to, float duration);
  static TweenPtr Scale(Transform& target, float to, float duration);
  // To Euler angles in degrees, the shortest way round unless the mode says otherwise.
  static TweenPtr Rotate(Transform& target, Vector3 to, float duration,
                         RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform& target, Vector3 to, float duration,
                              RotateMode mode = RotateMode::Fast);
  static TweenPtr PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static TweenPtr PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
  // Punches the local Euler angles.
  static TweenPtr PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);

  static TweenPtr AnchorPos(RectTransform& target, Vector2 to, float duration);
  static TweenPtr AnchorPosX(RectTransform& target, float to, float duration);
  static TweenPtr AnchorPosY(RectTransform& target, float to, float duration);
  static TweenPtr SizeDelta(RectTransform& target, Vector2 to, float duration);

  static TweenPtr Tint(Graphic& target, Color to, float duration);
  static TweenPtr Fade(Graphic& target, float alpha, float duration);
  static TweenPtr Fill(Image& target, float amount, float duration);
  static TweenPtr Fade(CanvasGroup& target, float alpha, float duration);
  // The main texture's offset. The tween keeps the material alive until it ends or is killed;
  // the material is its kill-by-target key. A null material throws EngineError.
  static TweenPtr Offset(std::shared_ptr<Material> material, Vector2 to, float duration);

  // Kills the running tweens and sequences with this id (or target); returns how many.
  static int Kill(const TweenId& id, bool complete = false);
  static int KillTarget(const void* target, bool complete = false);
  static bool IsTweening(const TweenId& id);
  static int activeCount();

  // One frame of every running tween; the frame hook calls it.
  static void Update(float scaledDelta, float realDelta);
  static void Reset();
  // Runs a tween made elsewhere (a custom Tween subclass) from the next frame on.
  static void Adopt(const TweenPtr& tween);

 private:
  static void Add(const TweenPtr& tween);
};

}  // namespace engine
