#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/scene/Lifetime.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A canvas under a plain holder, under an outer object; the answer is kept between questions and
// must follow every change above the canvas.
TEST_F(UiFixture, ACanvasIsARootOnlyWhileNoCanvasAboveItIsOn) {
  const Ref<SceneObject> outer = SceneObject::Create("Outer");
  RectTransform::Of(*outer);
  const Ref<SceneObject> other = SceneObject::Create("Other");
  RectTransform::Of(*other);
  Canvas& otherCanvas = *other->AddComponent<Canvas>();
  const Ref<SceneObject> holder = SceneObject::Create("Holder");
  holder->transform().SetParent(Ref<Transform>(outer->transform()), false);
  const Ref<SceneObject> inner = SceneObject::Create("Inner");
  inner->transform().SetParent(Ref<Transform>(holder->transform()), false);
  const Canvas& canvas = *inner->AddComponent<Canvas>();
  const auto expectRoot = [&](bool root) {
    EXPECT_EQ(canvas.isRootCanvas(), root);
    EXPECT_EQ(canvas.isRootCanvas(), root);
  };
  expectRoot(true);
  Canvas& outerCanvas = *outer->AddComponent<Canvas>();
  expectRoot(false);
  outerCanvas.SetEnabled(false);
  expectRoot(true);
  outerCanvas.SetEnabled(true);
  expectRoot(false);
  holder->transform().SetParent({}, false);
  expectRoot(true);
  holder->transform().SetParent(Ref<Transform>(other->transform()), false);
  expectRoot(false);
  DestroyImmediate(Ref<Component>(otherCanvas));
  expectRoot(true);
  // Put between the holder and the canvas, a new object with a canvas on.
  const Ref<SceneObject> between = SceneObject::Create("Between");
  RectTransform::Of(*between);
  between->AddComponent<Canvas>();
  between->transform().SetParent(Ref<Transform>(holder->transform()), false);
  inner->transform().SetParent(Ref<Transform>(between->transform()), false);
  expectRoot(false);
}

}  // namespace
