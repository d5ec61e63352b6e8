/*
 * Multiplies the object's whole scale by real aspect over design aspect, once at Start: a
 * 2400x1080 screen against 1280x720 gives 2.222 / 1.778 = 1.25.
 */
#include "data/Mode3DFix.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(Mode3DFix)

void Mode3DFix::Start() {
  realAspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
  designAspect = DesignWidth / DesignHeight;
  initScale = transform().localScale();
  if (realAspect != designAspect)
    transform().SetLocalScale(initScale * (realAspect / designAspect));
}
