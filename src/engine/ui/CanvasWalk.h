#pragma once
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;
class Transform;

// The steps a walk down a canvas takes at each object, shared by the one-off walk of a canvas
// and the kept walk that the event system replays.
class CanvasWalk {
 public:
  // What the walk carries down the tree.
  struct State {
    float alpha = 1.0f;
    bool raycasts = true;
    bool clipped = false;
    Rect clip;
  };

  // parent * TRS for affine matrices, without the general 4x4 product.
  static Matrix4x4 Compose(const Matrix4x4& parent, const Transform& t);
  // Applies the rectangle's canvas group and mask to `state` and returns its local rectangle;
  // `root` measures it as the canvas itself, else against `parentSize`.
  static Rect Enter(const RectTransform& rect, const Matrix4x4& world, Vector2 parentSize,
                    bool root, State& state);
};

}  // namespace engine
