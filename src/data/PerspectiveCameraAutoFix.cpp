/*
 * Takes its snapshot once, at Awake, so later changes of scale, position or screen size are not
 * seen; without a background, bgScale keeps its default value.
 */
#include "data/PerspectiveCameraAutoFix.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(PerspectiveCameraAutoFix)

void PerspectiveCameraAutoFix::Awake() {
  if (m_background) bgScale = m_background->transform().localScale();
  designPosition = transform().position();
  m_camera = GetComponent<engine::Camera>();
  designAspect = DesignWidth / DesignHeight;
  realAspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
}
