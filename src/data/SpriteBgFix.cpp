/*
 * Multiplies only the x scale by real aspect over design aspect, once at Start: at 2400x1080
 * against 1280x720, an x scale of 1 becomes 1.25.
 */
#include "data/SpriteBgFix.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(SpriteBgFix)

void SpriteBgFix::Start() {
  realAspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
  designAspect = DesignWidth / DesignHeight;
  bgScale = transform().localScale();
  if (realAspect == designAspect) return;
  engine::Vector3 scale = bgScale;
  scale.x *= realAspect / designAspect;
  transform().SetLocalScale(scale);
}
